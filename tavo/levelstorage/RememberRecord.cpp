#include "tavo/levelstorage/RememberRecord.h"

#include <charconv>
#include <cstdlib>

#include "engine/serial/Json.h"

namespace Tavo {

struct RememberRecord::Impl {
    Engine::Json json = Engine::Json::object();
};

RememberRecord::RememberRecord() : impl_(std::make_unique<Impl>()) {}
RememberRecord::~RememberRecord() = default;
RememberRecord::RememberRecord(RememberRecord&&) noexcept = default;
RememberRecord& RememberRecord::operator=(RememberRecord&&) noexcept = default;

std::optional<RememberRecord> RememberRecord::Parse(std::string_view text) {
    Engine::Json json = Engine::Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    RememberRecord record;
    record.impl_->json = std::move(json);
    return record;
}

double FloatForText(float value) {
    char buffer[32];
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

std::string RememberRecord::Text() const {
    return impl_->json.dump();
}

}  // namespace Tavo
