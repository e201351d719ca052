/*
 * Fills a record straight from JSON text parsed by simdjson, or answers false when the text does
 * not fit. ReadSaveJsonFast parses the text and starts a visitor at the root; the record then
 * names its fields, and the visitor looks each one up in the object on top of a stack of frames.
 * Objects and array elements push a frame, visit their content and pop it again. A shared failure
 * flag is set by the first mismatch and never cleared, so later lookups do nothing. The record is
 * written in place, so after a false answer it may already hold some of the values read.
 */
#include "tavo/save/format/SaveJsonFastReader.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

namespace {

using SaveJsonElement = simdjson::dom::element;

// Visits the record over the parsed text; `failed` is set at the first shape it does not take.
class SaveJsonFastVisitor final : public Engine::FieldVisitor {
public:
    // This bottom frame stays on the stack for the visitor's whole life, so Find has a frame to
    // look at. Its keys are not checked here because VisitObject pushes the root a second time
    // with the check on.
    explicit SaveJsonFastVisitor(SaveJsonElement root) { frames_.push_back(Frame{root, {}, false}); }

    bool failed = false;

    bool IsReading() const override { return true; }

    // The value is written only when the element is a boolean; otherwise it keeps what it had and
    // reading fails.
    void Value(std::string_view key, bool& value) override {
        SaveJsonElement e;
        if (Find(key, e) && !Check(e.get_bool().get(value) == simdjson::SUCCESS))
            return;
    }
    void Value(std::string_view key, int& value) override { ReadWhole(key, value); }
    void Value(std::string_view key, std::int64_t& value) override { ReadWhole(key, value); }
    void Value(std::string_view key, float& value) override {
        double d = 0;
        if (ReadNumber(key, d)) {
            // A finite number beyond the float range has no float value to convert to, so 1e39
            // fails here (the largest float is about 3.4e38). Smaller numbers are rounded to the
            // nearest float by the cast.
            if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
                failed = true;
                return;
            }
            value = static_cast<float>(d);
        }
    }
    void Value(std::string_view key, double& value) override {
        double d = 0;
        if (ReadNumber(key, d))
            value = d;
    }
    void Value(std::string_view key, std::string& value) override {
        SaveJsonElement e;
        std::string_view text;
        // The text found is a view into the parser's buffers, so it must be copied into the record
        // before the next parse on this thread reuses them.
        if (Find(key, e) && Check(e.get_string().get(text) == simdjson::SUCCESS))
            value.assign(text);
    }
    // These kinds have no fast reading. Setting the flag, even if the key is absent from the text,
    // makes the whole read answer false, so such a field is not skipped silently.
    void Value(std::string_view, Engine::Vector2&) override { failed = true; }
    void Value(std::string_view, Engine::Vector3&) override { failed = true; }
    void Value(std::string_view, Engine::Vector4&) override { failed = true; }
    void Value(std::string_view, Engine::Quaternion&) override { failed = true; }
    void Value(std::string_view, Engine::Color&) override { failed = true; }
    void Value(std::string_view, Engine::Rect&) override { failed = true; }
    void Value(std::string_view, Engine::AnimationCurve&) override { failed = true; }

    // Takes a name from the list or a whole number. With names A=0 and B=2, the text "B" gives 2
    // and the number 2 gives 2, while "C" and 1 both fail. Without a name list any number that
    // fits an int is taken, and a text fails because ToWhole refuses it.
    void EnumValue(std::string_view key, int& value, std::span<const Engine::EnumName> names) override {
        SaveJsonElement e;
        if (!Find(key, e))
            return;
        std::string_view text;
        if (!names.empty() && e.get_string().get(text) == simdjson::SUCCESS) {
            const auto named = std::find_if(names.begin(), names.end(),
                                            [text](const Engine::EnumName& n) { return text == n.name; });
            if (Check(named != names.end()))
                value = named->value;
            return;
        }
        int number = 0;
        if (!Check(ToWhole(e, number)))
            return;
        if (!names.empty() &&
            !Check(std::any_of(names.begin(), names.end(),
                               [number](const Engine::EnumName& n) { return n.value == number; })))
            return;
        value = number;
    }

    // An absent object leaves its fields as they are and is no failure; visitFields is then not
    // called at all.
    void Object(std::string_view key,
                const std::function<void(Engine::FieldVisitor&)>& visitFields) override {
        SaveJsonElement e;
        if (Find(key, e))
            VisitObject(e, visitFields);
    }

    void Array(std::string_view key, const Engine::ArrayAccess& access) override {
        SaveJsonElement e;
        simdjson::dom::array array;
        if (!Find(key, e) || !Check(e.get_array().get(array) == simdjson::SUCCESS))
            return;
        // The target gets its final size first, because visitElement below addresses the elements
        // by index. An empty JSON array therefore empties the target too.
        access.resize(array.size());
        std::size_t i = 0;
        for (SaveJsonElement item : array) {
            if (failed)
                return;
            // An element that is an object of fields is checked when it is visited as an object.
            frames_.push_back(Frame{item, {}, false});
            access.visitElement(*this, i++);
            FinishFrame();
        }
    }

    void ObjectReference(std::string_view, const Engine::ObjectReferenceSlot&) override { failed = true; }
    void AssetReference(std::string_view, Engine::AssetRefBase&) override { failed = true; }
    void Polymorphic(std::string_view, const Engine::PolymorphicSlot&) override { failed = true; }

    // Pushes a checked frame, lets the record declare its fields against it, then compares.
    // visitFields may nest further frames, but each is popped before it returns, so FinishFrame
    // meets the frame pushed here.
    void VisitObject(SaveJsonElement e, const std::function<void(Engine::FieldVisitor&)>& visitFields) {
        if (!Check(e.is_object()))
            return;
        frames_.push_back(Frame{e, {}, true});
        visitFields(*this);
        FinishFrame();
    }

private:
    // One level of the walk: the JSON node being read and the keys asked of it so far. The keys
    // are views, so the names passed in must live until the frame is finished.
    struct Frame {
        SaveJsonElement node;
        std::vector<std::string_view> declared;
        bool checkKeys = true;
    };

    // Keeps an earlier failure: a later success cannot clear the flag. The answer is about this
    // one test only.
    bool Check(bool ok) {
        failed = failed || !ok;
        return ok;
    }

    // The value of the field (the frame's own node for an array element); false when the field is
    // absent (it keeps its value) or reading has failed.
    bool Find(std::string_view key, SaveJsonElement& out) {
        if (failed)
            return false;
        Frame& frame = frames_.back();
        if (key.empty()) {
            out = frame.node;
            return true;
        }
        simdjson::dom::object object;
        if (!Check(frame.node.get_object().get(object) == simdjson::SUCCESS))
            return false;
        // The key is noted before the lookup, so an absent field counts as declared as well. That
        // is harmless, since FinishFrame goes from the keys in the text to the declared ones and
        // not the other way.
        frame.declared.push_back(key);
        return object[key].get(out) == simdjson::SUCCESS;
    }

    // Every key of an object must be a declared field ("type" aside), as the general reader asks.
    void FinishFrame() {
        Frame frame = std::move(frames_.back());
        // Popped before any early return, so the stack stays balanced even after a failure.
        frames_.pop_back();
        simdjson::dom::object object;
        if (failed || !frame.checkKeys || frame.node.get_object().get(object) != simdjson::SUCCESS)
            return;
        for (const auto field : object) {
            if (field.key == "type")
                continue;
            // With only "a" declared, {"a":1,"b":2} stops at "b" and fails, while
            // {"type":"x","a":1} passes.
            if (std::find(frame.declared.begin(), frame.declared.end(), field.key) == frame.declared.end()) {
                failed = true;
                return;
            }
        }
    }

    // Takes only JSON integers: 3.0 is a double to the parser and is refused. The range is tested
    // in 64 bits before narrowing, so 3000000000 fails for an int instead of wrapping.
    template <class T>
    static bool ToWhole(SaveJsonElement e, T& out) {
        std::int64_t i = 0;
        if (e.get_int64().get(i) == simdjson::SUCCESS) {
            if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max())
                return false;
            out = static_cast<T>(i);
            return true;
        }
        return false;
    }

    template <class T>
    void ReadWhole(std::string_view key, T& value) {
        SaveJsonElement e;
        // Read into a local first, so the field is untouched when the element is missing or does
        // not fit.
        T read{};
        if (Find(key, e) && Check(ToWhole(e, read)))
            value = read;
    }

    // Integers are accepted as well as doubles, so a volume written as 1 reads as 1.0. A text such
    // as "1" fails.
    bool ReadNumber(std::string_view key, double& out) {
        SaveJsonElement e;
        if (!Find(key, e))
            return false;
        if (e.is_double() || e.is_int64() || e.is_uint64())
            return Check(e.get_double().get(out) == simdjson::SUCCESS);
        failed = true;
        return false;
    }

    std::vector<Frame> frames_;
};

}  // namespace

// The elements and texts seen during the visit point into this thread's parser, so the record's
// callbacks must not call this function again on the same thread. Text that is not valid JSON, or
// whose root is not an object, is refused before the record is touched.
bool ReadSaveJsonFast(std::string_view text, const RecordFields& record) {
    // The game half of every load goes through here; the parser keeps its buffers between loads.
    thread_local simdjson::dom::parser parser;
    SaveJsonElement root;
    if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS || !root.is_object())
        return false;
    SaveJsonFastVisitor visitor(root);
    visitor.VisitObject(root, record);
    return !visitor.failed;
}

}  // namespace Tavo
