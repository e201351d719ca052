#pragma once
// RememberRecord: one stored record as a compact JSON object whose keys keep the order they were
// set in (the record's field order). Remember components build one in SaveData and read one in
// LoadData; the JSON itself stays out of this header.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class FieldVisitor;
}

namespace Tavo {

class RememberRecord {
public:
    RememberRecord();
    ~RememberRecord();
    RememberRecord(RememberRecord&&) noexcept;
    RememberRecord& operator=(RememberRecord&&) noexcept;

    // nullopt for a text that is not a JSON object (a truncated or foreign text).
    static std::optional<RememberRecord> Parse(std::string_view text);

    void Set(std::string_view key, int value);
    void Set(std::string_view key, bool value);
    void Set(std::string_view key, float value);
    void Set(std::string_view key, double value);
    void Set(std::string_view key, const std::string& value);
    void Set(std::string_view key, const char* value) { Set(key, std::string(value)); }

    // False (value unchanged) when the key is missing or holds another kind of value.
    bool Get(std::string_view key, int& value) const;
    bool Get(std::string_view key, bool& value) const;
    bool Get(std::string_view key, float& value) const;
    bool Get(std::string_view key, double& value) const;
    bool Get(std::string_view key, std::string& value) const;
    bool Has(std::string_view key) const;

    // The fields a record type declares (its VisitFields), set after the keys set so far, in
    // declaration order.
    void SetFields(const std::function<void(Engine::FieldVisitor&)>& visitFields);
    // Reads those fields back; keys the declaration does not name are left alone and missing ones
    // keep their values. False, with what is wrong in `error`, when a declared field holds a value
    // of the wrong kind (the fields that could be read are read).
    bool GetFields(const std::function<void(Engine::FieldVisitor&)>& visitFields, std::string& error) const;

    // The compact JSON text.
    std::string Text() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The float as the shortest decimal that reads back to the same float, as a double, so stored
// texts show 0.1 rather than 0.10000000149011612.
double FloatForText(float value);

}  // namespace Tavo
