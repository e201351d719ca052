#pragma once
// A self-describing binary form of a Json value (CBOR) carried as text: prefix + Base64(CBOR).

#include <string>
#include <string_view>

#include "engine/serial/JsonFwd.h"
#include "engine/serial/JsonText.h"

namespace Engine {

std::string EncodeBinaryEnvelope(const Json& value, std::string_view prefix = "Binary");

// Never throws. Fails, with the reason in the result's error, when the text does not start with the
// prefix, when the rest is not strict Base64 (trailing whitespace such as a final newline is allowed),
// or when the bytes are not one complete CBOR value (nesting is limited as for JSON text).
JsonParseResult DecodeBinaryEnvelope(std::string_view text, std::string_view prefix = "Binary");

}  // namespace Engine
