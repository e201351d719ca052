#pragma once
// The interchangeable record formats of save games and options: JSON ("Json", ".savj"), a
// fixed-schema binary form in a Base64 envelope ("Binary", ".save"), and XML ("XML", ".savx"),
// which is only read. A record is given as its VisitFields declaration, so one handler serves
// every record type.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class FieldVisitor;
}

namespace Tavo {

using RecordFields = std::function<void(Engine::FieldVisitor&)>;

class IFileFormatHandler {
public:
    virtual ~IFileFormatHandler() = default;
    // The name written before a record's text ("Json", "Binary", "XML").
    virtual std::string_view GetSaveMethod() const = 0;
    virtual std::string_view GetSaveExtension() const = 0;
    // False for a handler that only reads (XML).
    virtual bool CanWrite() const { return true; }
    // The record's text without the method name; "" when the handler cannot write.
    virtual std::string Serialize(const RecordFields& record) const = 0;
    // Reads the text (without the method name) into the record. On failure returns false with the
    // reason; the record may then be half-filled, so callers read into a fresh copy.
    virtual bool Deserialize(std::string_view text, const RecordFields& record, std::string& error) const = 0;
};

const IFileFormatHandler& JsonFormatHandler();
const IFileFormatHandler& BinaryFormatHandler();
const IFileFormatHandler& XmlFormatHandler();

// The format saves and options are written in: the override when set, else JSON when the
// settings' useJsonSerialization is on, else Binary.
const IFileFormatHandler& SaveFormatHandler();
// nullptr removes the override. The XML handler cannot be set (it only reads).
void SetFileFormatHandlerOverride(const IFileFormatHandler* handler);

// The handler whose method name starts the text, or XML for a text that starts with "<?xml";
// nullptr when none does. The XML handler is never chosen by text found later in the record.
const IFileFormatHandler* HandlerForText(std::string_view text);

// The text without the handler's method name (the text itself when it does not start with it).
std::string_view StripSaveMethod(std::string_view text, const IFileFormatHandler& handler);

}  // namespace Tavo
