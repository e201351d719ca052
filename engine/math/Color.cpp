/*
 * Converts colours between floats, bytes and hex text. ToHex goes through ToBytes, so the text
 * holds only byte precision, while FromHex collects bytes and lets FromBytes scale them.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace Engine {

namespace {

std::uint8_t ToByte(float channel) {
    // Clamping first keeps out-of-range channels from wrapping in the cast: 1.5 gives 255. A
    // channel of 0.5 gives 127.5, which lround takes to 128.
    return static_cast<std::uint8_t>(std::lround(MathUtil::Clamp01(channel) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

ColorBytes Color::ToBytes() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) {
        return std::nullopt;
    }
    if (text[0] != '#') {
        return std::nullopt;
    }
    // Alpha starts at 255 because the 7-character form fills only the first three channels.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Both accepted lengths are odd, so i + 1 stays inside the text.
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        channels[channel] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const ColorBytes bytes = ToBytes();
    std::string text = "#";
    for (const std::uint8_t value : {bytes.r, bytes.g, bytes.b, bytes.a}) {
        text += kDigits[value >> 4];
        text += kDigits[value & 0xF];
    }
    return text;
}

}  // namespace Engine
