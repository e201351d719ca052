// The JSON record form: one compact object whose keys are the field names in declaration order.

#include "engine/core/reflect/ContentErrors.h"
#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/JsonFieldWriter.h"
#include "engine/serial/Json.h"
#include "engine/serial/JsonText.h"
#include "tavo/save/format/FileFormatHandler.h"
#include "tavo/save/format/SaveJsonFastReader.h"

namespace Tavo {

namespace {

class JsonSaveFormat final : public IFileFormatHandler {
public:
    std::string_view GetSaveMethod() const override { return "Json"; }
    std::string_view GetSaveExtension() const override { return ".savj"; }

    std::string Serialize(const RecordFields& record) const override {
        Engine::JsonFieldWriter writer;
        return Engine::WriteJson(writer.Write(record), false);
    }

    bool Deserialize(std::string_view text, const RecordFields& record, std::string& error) const override {
        // Well-formed saves take the fast path; anything else is read again by the general reader,
        // which names what is wrong.
        if (ReadSaveJsonFast(text, record))
            return true;
        Engine::JsonParseResult parsed = Engine::ParseJson(text);
        if (!parsed) {
            error = "the JSON does not parse (" + parsed.Error() + ")";
            return false;
        }
        if (!parsed.Value().is_object()) {
            error = "the record is not a JSON object";
            return false;
        }
        Engine::ContentErrors errors;
        Engine::JsonFieldReader reader("save", errors);
        reader.Read(parsed.Value(), "", record);
        if (!errors.Empty()) {
            error = errors.All().front().ToString();
            return false;
        }
        return true;
    }
};

}  // namespace

const IFileFormatHandler& JsonFormatHandler() {
    static const JsonSaveFormat handler;
    return handler;
}

}  // namespace Tavo
