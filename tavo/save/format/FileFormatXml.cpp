// The XML record form, read only: the root element is the record, each field is a child element
// named after it holding its value as text, and a list is an element whose child elements (of any
// name) are its entries in order. A field without an element keeps its default; a value that does
// not parse fails the read.

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/serial/XmlReader.h"
#include "tavo/save/format/FileFormatHandler.h"

namespace Tavo {

namespace {

// Looks each field up by name in the element on top of stack_, so the order of the elements does
// not matter, and hands list entries over through element_. The first error is kept, and after it
// no more values are taken from the text.
class XmlSaveReader final : public Engine::FieldVisitor {
public:
    // Only pointers into the tree are kept, so the root must outlive the reader.
    explicit XmlSaveReader(const Engine::XmlNode& root) { stack_.push_back(&root); }

    std::string error;

    bool IsReading() const override { return true; }
    void Value(std::string_view key, bool& value) override {
        if (const std::string* text = Text(key)) {
            // The match is exact, so "True" or a value with blanks around it fails.
            if (*text == "true" || *text == "1")
                value = true;
            else if (*text == "false" || *text == "0")
                value = false;
            else
                Fail(key, "is not true or false");
        }
    }
    void Value(std::string_view key, int& value) override {
        // Starting from the current value lets an absent element leave it unchanged. A text such
        // as 3000000000 parses as 64 bits and is then refused by the range check.
        std::int64_t wide = value;
        Value(key, wide);
        if (wide < INT32_MIN || wide > INT32_MAX)
            Fail(key, "is out of range");
        else
            value = static_cast<int>(wide);
    }
    void Value(std::string_view key, std::int64_t& value) override {
        if (const std::string* text = Text(key)) {
            char* end = nullptr;
            // strtoll sets errno on overflow but does not clear it on success, so an old error
            // would otherwise be taken for a new one.
            errno = 0;
            const long long parsed = std::strtoll(text->c_str(), &end, 10);
            // The end check refuses "12a", where parsing stops at the "a". An empty text would
            // pass that check, so it is tested separately.
            if (text->empty() || *end != '\0' || errno != 0)
                Fail(key, "is not a whole number");
            else
                value = parsed;
        }
    }
    void Value(std::string_view key, float& value) override {
        double wide = value;
        Value(key, wide);
        value = static_cast<float>(wide);
    }
    // Exponents are accepted, so "1.5e3" reads as 1500.
    void Value(std::string_view key, double& value) override {
        if (const std::string* text = Text(key)) {
            char* end = nullptr;
            const double parsed = std::strtod(text->c_str(), &end);
            if (text->empty() || *end != '\0')
                Fail(key, "is not a number");
            else
                value = parsed;
        }
    }
    // An element that is present but empty sets an empty string.
    void Value(std::string_view key, std::string& value) override {
        if (const std::string* text = Text(key))
            value = *text;
    }
    // This and the other unsupported kinds fail even when the element is absent, so a record that
    // declares such a field cannot be read from XML at all.
    void Value(std::string_view key, Engine::Vector2&) override {
        Fail(key, "vectors are not read from XML");
    }
    void Value(std::string_view key, Engine::Vector3&) override {
        Fail(key, "vectors are not read from XML");
    }
    void Value(std::string_view key, Engine::Vector4&) override {
        Fail(key, "vectors are not read from XML");
    }
    void Value(std::string_view key, Engine::Quaternion&) override {
        Fail(key, "rotations are not read from XML");
    }
    void Value(std::string_view key, Engine::Color&) override { Fail(key, "colours are not read from XML"); }
    void Value(std::string_view key, Engine::Rect&) override {
        Fail(key, "rectangles are not read from XML");
    }
    void Value(std::string_view key, Engine::AnimationCurve&) override {
        Fail(key, "curves are not read from XML");
    }
    void EnumValue(std::string_view key, int& value, std::span<const Engine::EnumName> names) override {
        const std::string* text = Text(key);
        if (!text)
            return;
        // Names are tried before numbers. A number is taken as it stands, without a check that one
        // of the names has that value.
        for (const Engine::EnumName& name : names) {
            if (*text == name.name) {
                value = name.value;
                return;
            }
        }
        char* end = nullptr;
        const long parsed = std::strtol(text->c_str(), &end, 10);
        if (text->empty() || *end != '\0')
            Fail(key, "is not a known name or a whole number");
        else
            value = static_cast<int>(parsed);
    }
    void Object(std::string_view key, const std::function<void(FieldVisitor&)>& visitFields) override {
        const Engine::XmlNode* node = Node(key);
        if (!node || !error.empty())
            return;
        // While the nested fields are visited, their names are looked up in this element and not
        // in its parent.
        stack_.push_back(node);
        visitFields(*this);
        stack_.pop_back();
    }
    void Array(std::string_view key, const Engine::ArrayAccess& access) override {
        const Engine::XmlNode* node = Node(key);
        if (!node || !error.empty())
            return;
        // The list takes the size of the element, so an empty element clears it, whereas an absent
        // one has already returned and keeps the default.
        access.resize(node->children.size());
        for (std::size_t i = 0; i < node->children.size() && error.empty(); ++i) {
            // Set anew for each entry, because Node clears it as soon as the entry is picked up.
            element_ = &node->children[i];
            access.visitElement(*this, i);
        }
        // Drops an entry that its visitor did not pick up, so that a later empty key cannot
        // receive it.
        element_ = nullptr;
    }
    void ObjectReference(std::string_view key, const Engine::ObjectReferenceSlot&) override {
        Fail(key, "references are not read from XML");
    }
    void AssetReference(std::string_view key, Engine::AssetRefBase&) override {
        Fail(key, "references are not read from XML");
    }
    void Polymorphic(std::string_view key, const Engine::PolymorphicSlot&) override {
        Fail(key, "polymorphic fields are not read from XML");
    }

private:
    // An empty key is a list entry: the entry element itself.
    const Engine::XmlNode* Node(std::string_view key) {
        if (key.empty()) {
            // An entry is handed out once. Without the reset, an empty key met deeper inside the
            // entry would get the same element again.
            const Engine::XmlNode* entry = element_;
            element_ = nullptr;
            return entry;
        }
        return stack_.back()->Child(key);
    }
    // Gives nullptr both for an absent element and after an error, so the callers need one test to
    // leave their value alone.
    const std::string* Text(std::string_view key) {
        const Engine::XmlNode* node = Node(key);
        return node && error.empty() ? &node->text : nullptr;
    }
    void Fail(std::string_view key, std::string_view why) {
        if (error.empty())
            error = "the XML field '" + std::string(key) + "' " + std::string(why);
    }

    // The innermost open element is last. Object pairs each push with a pop, so the root stays at
    // the bottom and back() is valid.
    std::vector<const Engine::XmlNode*> stack_;
    const Engine::XmlNode* element_ = nullptr;
};

class XmlSaveFormat final : public IFileFormatHandler {
public:
    std::string_view GetSaveMethod() const override { return "XML"; }
    std::string_view GetSaveExtension() const override { return ".savx"; }
    // SetFileFormatHandlerOverride relies on this to keep the format from being chosen for
    // writing.
    bool CanWrite() const override { return false; }
    std::string Serialize(const RecordFields&) const override { return {}; }

    bool Deserialize(std::string_view text, const RecordFields& record, std::string& error) const override {
        std::string parseError;
        std::optional<Engine::XmlNode> root = Engine::ParseXml(text, &parseError);
        if (!root) {
            error = "the XML does not parse (" + parseError + ")";
            return false;
        }
        XmlSaveReader reader(*root);
        // The reader already stands on the root, so the record is visited directly and the root's
        // name is not checked. Elements that no field asks for are ignored, unlike leftover bytes
        // in the binary form.
        record(reader);
        error = reader.error;
        return error.empty();
    }
};

}  // namespace

const IFileFormatHandler& XmlFormatHandler() {
    static const XmlSaveFormat handler;
    return handler;
}

}  // namespace Tavo
