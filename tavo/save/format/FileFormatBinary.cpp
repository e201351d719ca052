// The binary record form: the fields in declaration order, each in a fixed encoding (bool one byte,
// int and float four bytes little-endian, int64 and double eight, strings and lists a four-byte
// count then the contents), after a four-byte header, carried as Base64 text. Nothing in the bytes
// names a type, so reading can only ever fill the record it was asked for; every count is checked
// against the bytes that remain and a text with bytes left over is refused.

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/serial/Base64.h"
#include "tavo/save/format/FileFormatHandler.h"

namespace Tavo {

namespace {

// The first three bytes mark the format and the fourth is its version. Field order is the only
// schema, so after fields are added, removed or reordered, old bytes would be read into the wrong
// fields unless the version changes too.
constexpr std::uint8_t kBinarySaveHeader[4] = {'T', 'S', 'B', 1};
// The outermost record counts as level 1, so 64 levels are read and the 65th is refused.
constexpr int kBinarySaveMaxDepth = 64;

class BinarySaveWriter final : public Engine::FieldVisitor {
public:
    std::vector<std::uint8_t> bytes;

    bool IsReading() const override { return false; }
    void Value(std::string_view, bool& value) override { bytes.push_back(value ? 1 : 0); }
    // The cast keeps the bit pattern, so -1 is stored as FF FF FF FF and the reader's cast back
    // restores it.
    void Value(std::string_view, int& value) override { Put32(static_cast<std::uint32_t>(value)); }
    void Value(std::string_view, std::int64_t& value) override { Put64(static_cast<std::uint64_t>(value)); }
    // Storing the bits avoids any rounding through decimal text: 1.0f is 3F800000 in hex, written
    // as 00 00 80 3F.
    void Value(std::string_view, float& value) override { Put32(std::bit_cast<std::uint32_t>(value)); }
    void Value(std::string_view, double& value) override { Put64(std::bit_cast<std::uint64_t>(value)); }
    // The count is in bytes, not characters, and no terminator follows: "Hi" becomes 02 00 00 00
    // 48 69. Zero bytes inside the text survive.
    void Value(std::string_view, std::string& value) override {
        Put32(static_cast<std::uint32_t>(value.size()));
        bytes.insert(bytes.end(), value.begin(), value.end());
    }
    // The order of the components is part of the format, so these lists must match those in
    // BinarySaveReader.
    void Value(std::string_view k, Engine::Vector2& v) override { Floats(k, {&v.x, &v.y}); }
    void Value(std::string_view k, Engine::Vector3& v) override { Floats(k, {&v.x, &v.y, &v.z}); }
    void Value(std::string_view k, Engine::Vector4& v) override { Floats(k, {&v.x, &v.y, &v.z, &v.w}); }
    void Value(std::string_view k, Engine::Quaternion& v) override { Floats(k, {&v.x, &v.y, &v.z, &v.w}); }
    void Value(std::string_view k, Engine::Color& v) override { Floats(k, {&v.r, &v.g, &v.b, &v.a}); }
    void Value(std::string_view k, Engine::Rect& v) override { Floats(k, {&v.x, &v.y, &v.width, &v.height}); }
    void Value(std::string_view, Engine::AnimationCurve&) override { unsupported = true; }
    // Enums are stored by number, so renaming an entry leaves old saves readable but renumbering
    // changes what they mean.
    void EnumValue(std::string_view, int& value, std::span<const Engine::EnumName>) override {
        Put32(static_cast<std::uint32_t>(value));
    }
    // A nested record adds no marker or length of its own; its fields simply continue the stream.
    void Object(std::string_view, const std::function<void(FieldVisitor&)>& visitFields) override {
        visitFields(*this);
    }
    // A list of the ints 5 and 6 takes 12 bytes: the count 2, then four bytes for each element.
    void Array(std::string_view, const Engine::ArrayAccess& access) override {
        const std::size_t count = access.size();
        Put32(static_cast<std::uint32_t>(count));
        for (std::size_t i = 0; i < count; ++i)
            access.visitElement(*this, i);
    }
    void ObjectReference(std::string_view, const Engine::ObjectReferenceSlot&) override {
        unsupported = true;
    }
    void AssetReference(std::string_view, Engine::AssetRefBase&) override { unsupported = true; }
    void Polymorphic(std::string_view, const Engine::PolymorphicSlot&) override { unsupported = true; }

    bool unsupported = false;

private:
    void Floats(std::string_view key, std::initializer_list<float*> values) {
        for (float* value : values)
            Value(key, *value);
    }
    // Shifting puts the lowest byte first whatever the byte order of the machine: 0x01020304 is
    // written as 04 03 02 01.
    void Put32(std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Put64(std::uint64_t value) {
        for (int i = 0; i < 8; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
};

// Mirrors BinarySaveWriter call for call. The record's callback cannot be stopped halfway, so the
// first error is kept and each later read consumes nothing. The reader holds only a view, so the
// decoded bytes must outlive it.
class BinarySaveReader final : public Engine::FieldVisitor {
public:
    explicit BinarySaveReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::string error;
    bool Failed() const { return !error.empty(); }
    // Cannot wrap below zero, because position_ advances only after a check against this value.
    std::size_t Remaining() const { return data_.size() - position_; }

    bool IsReading() const override { return true; }
    void Value(std::string_view key, bool& value) override {
        std::uint8_t byte = 0;
        if (Take(key, &byte, 1)) {
            // The writer emits just 0 and 1, so another value shows that the bytes are damaged or
            // do not line up with the fields.
            if (byte > 1)
                Fail(key, "a flag holds a value other than 0 or 1");
            value = byte == 1;
        }
    }
    // After a failure Get32 gives 0, so numbers are overwritten with 0, while flags and texts that
    // could not be read keep their old value.
    void Value(std::string_view key, int& value) override { value = static_cast<int>(Get32(key)); }
    void Value(std::string_view key, std::int64_t& value) override {
        value = static_cast<std::int64_t>(Get64(key));
    }
    void Value(std::string_view key, float& value) override { value = std::bit_cast<float>(Get32(key)); }
    void Value(std::string_view key, double& value) override { value = std::bit_cast<double>(Get64(key)); }
    void Value(std::string_view key, std::string& value) override {
        const std::uint32_t size = Get32(key);
        if (Failed())
            return;
        // Comparing with what remains, not adding to position_, avoids overflow, and a damaged
        // length such as 4,000,000,000 is refused before any memory is requested for it.
        if (size > Remaining()) {
            Fail(key, "a text is longer than the bytes that remain");
            return;
        }
        value.assign(reinterpret_cast<const char*>(data_.data() + position_), size);
        position_ += size;
    }
    void Value(std::string_view k, Engine::Vector2& v) override { Floats(k, {&v.x, &v.y}); }
    void Value(std::string_view k, Engine::Vector3& v) override { Floats(k, {&v.x, &v.y, &v.z}); }
    void Value(std::string_view k, Engine::Vector4& v) override { Floats(k, {&v.x, &v.y, &v.z, &v.w}); }
    void Value(std::string_view k, Engine::Quaternion& v) override { Floats(k, {&v.x, &v.y, &v.z, &v.w}); }
    void Value(std::string_view k, Engine::Color& v) override { Floats(k, {&v.r, &v.g, &v.b, &v.a}); }
    void Value(std::string_view k, Engine::Rect& v) override { Floats(k, {&v.x, &v.y, &v.width, &v.height}); }
    void Value(std::string_view key, Engine::AnimationCurve&) override { Fail(key, "curves are not saved"); }
    void EnumValue(std::string_view key, int& value, std::span<const Engine::EnumName>) override {
        value = static_cast<int>(Get32(key));
    }
    void Object(std::string_view key, const std::function<void(FieldVisitor&)>& visitFields) override {
        if (Failed())
            return;
        // The failing path leaves depth_ raised, which has no effect because later Object calls
        // return at the check above.
        if (++depth_ > kBinarySaveMaxDepth) {
            Fail(key, "records are nested too deeply");
            return;
        }
        visitFields(*this);
        --depth_;
    }
    void Array(std::string_view key, const Engine::ArrayAccess& access) override {
        const std::uint32_t count = Get32(key);
        if (Failed())
            return;
        // Every element takes at least one byte, so a larger count cannot be genuine.
        if (count > Remaining()) {
            Fail(key, "a list is longer than the bytes that remain");
            return;
        }
        // The count has been checked by now, so damaged data cannot ask for more elements than
        // there are bytes left. If an element fails, the loop ends and the rest stay as resize
        // made them.
        access.resize(count);
        for (std::uint32_t i = 0; i < count && !Failed(); ++i)
            access.visitElement(*this, i);
    }
    void ObjectReference(std::string_view key, const Engine::ObjectReferenceSlot&) override {
        Fail(key, "object references are not saved");
    }
    void AssetReference(std::string_view key, Engine::AssetRefBase&) override {
        Fail(key, "asset references are not saved");
    }
    void Polymorphic(std::string_view key, const Engine::PolymorphicSlot&) override {
        Fail(key, "polymorphic fields are not saved");
    }

private:
    // Later errors are mostly consequences of the first, so that one is kept. The byte position
    // counts from the end of the header: byte 0 is the fifth decoded byte.
    void Fail(std::string_view key, std::string_view why) {
        if (error.empty())
            error = std::string(why) + " (at field '" + std::string(key) + "', byte " +
                    std::to_string(position_) + ")";
    }
    // All or nothing: when too few bytes remain, neither out nor position_ changes.
    bool Take(std::string_view key, void* out, std::size_t size) {
        if (Failed())
            return false;
        if (size > Remaining()) {
            Fail(key, "the data ends too early");
            return false;
        }
        std::memcpy(out, data_.data() + position_, size);
        position_ += size;
        return true;
    }
    std::uint32_t Get32(std::string_view key) {
        std::uint8_t raw[4] = {};
        if (!Take(key, raw, 4))
            return 0;
        // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
        // more would be shifted into the sign bit.
        return std::uint32_t(raw[0]) | std::uint32_t(raw[1]) << 8 | std::uint32_t(raw[2]) << 16 |
               std::uint32_t(raw[3]) << 24;
    }
    std::uint64_t Get64(std::string_view key) {
        // Two statements fix the reading order, low half first as Put64 wrote it. Within a single
        // expression the order of the two calls would be unspecified.
        const std::uint64_t low = Get32(key);
        const std::uint64_t high = Get32(key);
        return low | high << 32;
    }
    void Floats(std::string_view key, std::initializer_list<float*> values) {
        for (float* value : values)
            Value(key, *value);
    }

    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
    int depth_ = 0;
};

class BinarySaveFormat final : public IFileFormatHandler {
public:
    std::string_view GetSaveMethod() const override { return "Binary"; }
    std::string_view GetSaveExtension() const override { return ".save"; }

    std::string Serialize(const RecordFields& record) const override {
        BinarySaveWriter writer;
        // The header goes in before the record, so it is covered by the Base64 text like the
        // fields.
        writer.bytes.assign(std::begin(kBinarySaveHeader), std::end(kBinarySaveHeader));
        record(writer);
        return Engine::Base64Encode(writer.bytes);
    }

    bool Deserialize(std::string_view text, const RecordFields& record, std::string& error) const override {
        std::optional<std::vector<std::uint8_t>> bytes = Engine::Base64Decode(text);
        if (!bytes) {
            error = "the binary record is not valid Base64";
            return false;
        }
        // The length is tested first because the comparison and the version check read these
        // bytes. Only three are compared here, so a different version gets its own message below.
        if (bytes->size() < 4 || std::memcmp(bytes->data(), kBinarySaveHeader, 3) != 0) {
            error = "the binary record does not start with this game's header";
            return false;
        }
        if ((*bytes)[3] != kBinarySaveHeader[3]) {
            error = "the binary record has version " + std::to_string((*bytes)[3]) +
                    ", this build reads version " + std::to_string(kBinarySaveHeader[3]);
            return false;
        }
        BinarySaveReader reader(std::span<const std::uint8_t>(*bytes).subspan(4));
        // Going through Object, not calling record directly, makes the outermost record count
        // towards the nesting limit.
        reader.Object({}, record);
        // Leftover bytes mean that the text was written from a different set of fields, even
        // though each read succeeded. An earlier error takes precedence and is not overwritten.
        if (!reader.Failed() && reader.Remaining() != 0)
            reader.error = std::to_string(reader.Remaining()) + " bytes follow the end of the record";
        error = reader.error;
        return !reader.Failed();
    }
};

}  // namespace

const IFileFormatHandler& BinaryFormatHandler() {
    // Built on the first call and kept until the program ends, so references and pointers to it
    // stay valid. It has no fields, so sharing one instance is enough.
    static const BinarySaveFormat handler;
    return handler;
}

}  // namespace Tavo
