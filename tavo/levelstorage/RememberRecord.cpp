/*
 * Keeps one JSON object behind a pointer, so that callers handle typed values and never the JSON
 * type. Set adds or overwrites a key, while Get checks the stored kind before it touches the
 * caller's variable. Parse and Text convert the whole record from and to text. SetFields and
 * GetFields move a group of declared fields at once, by running the caller's visiting function
 * through a JSON writer or reader.
 */
#include "tavo/levelstorage/RememberRecord.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/reflect/ContentErrors.h"
#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/JsonFieldWriter.h"
#include "engine/serial/Json.h"

namespace Tavo {

// The value is an object from the start, and Parse lets nothing else in; the keyed access in the
// other methods relies on that.
struct RememberRecord::Impl {
    Engine::Json json = Engine::Json::object();
};

RememberRecord::RememberRecord() : impl_(std::make_unique<Impl>()) {}
// Defaulted here and not in the header, because deleting through the unique_ptr needs the complete
// Impl.
RememberRecord::~RememberRecord() = default;
// Leaves the source without an Impl, so a moved-from record may only be destroyed or assigned to.
RememberRecord::RememberRecord(RememberRecord&&) noexcept = default;
RememberRecord& RememberRecord::operator=(RememberRecord&&) noexcept = default;

std::optional<RememberRecord> RememberRecord::Parse(std::string_view text) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested below.
    Engine::Json json = Engine::Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    RememberRecord record;
    record.impl_->json = std::move(json);
    return record;
}

double FloatForText(float value) {
    char buffer[32];
    // 0.1f becomes the text "0.1", which strtod then reads as the double nearest to 0.1. to_chars
    // writes no terminator, so one is added before strtod; the shortest form of a float stays well
    // under 32 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

void RememberRecord::Set(std::string_view key, int value) {
    impl_->json[std::string(key)] = value;
}
void RememberRecord::Set(std::string_view key, bool value) {
    impl_->json[std::string(key)] = value;
}
void RememberRecord::Set(std::string_view key, float value) {
    impl_->json[std::string(key)] = FloatForText(value);
}
void RememberRecord::Set(std::string_view key, double value) {
    impl_->json[std::string(key)] = value;
}
void RememberRecord::Set(std::string_view key, const std::string& value) {
    impl_->json[std::string(key)] = value;
}

bool RememberRecord::Has(std::string_view key) const {
    return impl_->json.contains(std::string(key));
}

// Strict about the kind: a stored 3.0 is refused here, while the double overload accepts both 3
// and 3.0.
bool RememberRecord::Get(std::string_view key, int& value) const {
    const auto found = impl_->json.find(std::string(key));
    if (found == impl_->json.end() || !found->is_number_integer())
        return false;
    value = found->get<int>();
    return true;
}

bool RememberRecord::Get(std::string_view key, bool& value) const {
    const auto found = impl_->json.find(std::string(key));
    if (found == impl_->json.end() || !found->is_boolean())
        return false;
    value = found->get<bool>();
    return true;
}

bool RememberRecord::Get(std::string_view key, double& value) const {
    const auto found = impl_->json.find(std::string(key));
    if (found == impl_->json.end() || !found->is_number())
        return false;
    value = found->get<double>();
    return true;
}

// Goes through the double overload, so whole numbers are accepted too.
bool RememberRecord::Get(std::string_view key, float& value) const {
    double number = 0;
    if (!Get(key, number))
        return false;
    value = static_cast<float>(number);
    return true;
}

bool RememberRecord::Get(std::string_view key, std::string& value) const {
    const auto found = impl_->json.find(std::string(key));
    if (found == impl_->json.end() || !found->is_string())
        return false;
    value = found->get<std::string>();
    return true;
}

void RememberRecord::SetFields(const std::function<void(Engine::FieldVisitor&)>& visitFields) {
    Engine::JsonFieldWriter writer;
    Engine::Json fields = writer.Write(visitFields);
    for (auto& [key, value] : fields.items())
        impl_->json[key] = std::move(value);
}

bool RememberRecord::GetFields(const std::function<void(Engine::FieldVisitor&)>& visitFields,
                               std::string& error) const {
    // Only the declared keys are handed to the reader: the record's other keys are not errors.
    Engine::JsonFieldWriter writer;
    // Written only to learn the declared key names; the values are not used. The visiting function
    // therefore runs twice, first for the writer and then for the reader, and must name the same
    // fields both times.
    const Engine::Json declared = writer.Write(visitFields);
    Engine::Json own = Engine::Json::object();
    for (const auto& [key, value] : declared.items()) {
        if (const auto found = impl_->json.find(key); found != impl_->json.end())
            own[key] = *found;
    }
    Engine::ContentErrors errors;
    Engine::JsonFieldReader reader("the stored record", errors);
    reader.Read(own, "", visitFields);
    if (errors.Empty())
        return true;
    // Any earlier text is replaced by "pointer: message" pairs joined with "; ". On success the
    // caller's error text is left untouched.
    error.clear();
    for (const Engine::ContentError& found : errors.All())
        error += (error.empty() ? "" : "; ") + found.pointer + ": " + found.message;
    return false;
}

std::string RememberRecord::Text() const {
    return impl_->json.dump();
}

}  // namespace Tavo
