/*
 * Carries a Json value as text by writing it as CBOR, encoding that in Base64 and putting a prefix
 * in front. Decoding undoes the steps in reverse order, and each stage that refuses its input
 * returns its own failure message.
 */
#include "engine/serial/BinaryEnvelope.h"

#include <vector>

#include "engine/serial/Base64.h"
#include "engine/serial/BoundedJsonBuilder.h"
#include "engine/serial/Json.h"

namespace Engine {

std::string EncodeBinaryEnvelope(const Json& value, std::string_view prefix) {
    const std::vector<std::uint8_t> cbor = Json::to_cbor(value);
    std::string text(prefix);
    text += Base64Encode(cbor);
    return text;
}

JsonParseResult DecodeBinaryEnvelope(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return JsonParseResult::Failure("the data does not start with \"" + std::string(prefix) + "\"");
    }
    std::string_view payload = text.substr(prefix.size());
    // Base64Decode rejects whitespace, so trailing blanks must go before its multiple-of-four
    // length check.
    while (!payload.empty() && (payload.back() == '\n' || payload.back() == '\r' || payload.back() == ' ' ||
                                payload.back() == '\t')) {
        payload.remove_suffix(1);
    }
    const auto bytes = Base64Decode(payload);
    if (!bytes) {
        return JsonParseResult::Failure("the data after \"" + std::string(prefix) + "\" is not valid Base64");
    }
    Json root;
    // The builder writes into root, and root is handed over only after a full parse, so a
    // half-built value does not escape.
    SerialDetail::BoundedJsonBuilder builder(root);
    try {
        const bool ok = Json::sax_parse(*bytes, &builder, Json::input_format_t::cbor);
        if (ok && !builder.Failed()) {
            return JsonParseResult::Success(std::move(root));
        }
    } catch (const std::exception& error) {
        return JsonParseResult::Failure(std::string("the binary data is not valid: ") + error.what());
    }
    return JsonParseResult::Failure("the binary data is not valid: " + builder.Error());
}

}  // namespace Engine
