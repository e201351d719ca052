#pragma once
// Base64 with the standard alphabet ("A-Z a-z 0-9 + /") and "=" padding.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Always padded to a multiple of four characters; empty input gives "".
std::string Base64Encode(std::span<const std::uint8_t> bytes);

// Strict decoding: the length must be a multiple of four, only the standard alphabet is allowed,
// and "=" may only appear as one or two final padding characters. Whitespace is not skipped.
// Returns nullopt for any text that breaks these rules; "" decodes to an empty vector.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace Engine
