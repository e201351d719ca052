/*
 * Pins the UTF-8 conversion with a table of byte strings and their characters, with chosen
 * encodings and with seeded random bytes. The table holds DecodeUtf8 and CountCodepoints to the
 * same length, so a count can stand in for decoding. The random test checks that decoded text is
 * made of valid characters and survives another encode and decode.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/text/Utf8.h"

using namespace Engine;

namespace {

constexpr char32_t R = kReplacementCharacter;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

}  // namespace

TEST(Utf8, DecodesValidAndReplacesEachMaximalInvalidSubpart) {
    // E3 81 before "b" gives one replacement, because the two bytes are a valid start of a
    // three-byte character. E0 80 AF gives three, because 80 cannot follow E0 and so no two of the
    // bytes belong together.
    const DecodeCase cases[] = {
        {"ascii and NUL", std::string("a\0b", 3), {U'a', 0, U'b'}},
        {"two to four bytes", "\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80", {0xE9, 0x3042, 0x1F600}},
        {"lone continuation",
         "\x80"
         "a",
         {R, U'a'}},
        {"cut short at the end", "a\xE3\x81", {U'a', R}},
        {"cut short before ascii",
         "\xE3\x81"
         "b",
         {R, U'b'}},
        {"cut short before a new lead", "\xE3\xE3\x81\x82", {R, 0x3042}},
        {"overlong two-byte", "\xC0\xAF", {R, R}},
        {"overlong three-byte", "\xE0\x80\xAF", {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"never a lead byte",
         "\xF5\xFF"
         "c",
         {R, R, U'c'}},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
        EXPECT_EQ(CountCodepoints(c.bytes), c.expected.size()) << c.name;
    }
}

TEST(Utf8, EncodingRoundTripsAndReplacesValuesThatAreNotCharacters) {
    const std::string japanese = "「吾輩は猫である。」😀";
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(japanese)), japanese);
    // EF BF BD is the encoding of U+FFFD, which takes the place of a surrogate or a value past
    // U+10FFFF.
    EXPECT_EQ(EncodeUtf8(U"\xD800"), "\xEF\xBF\xBD");
    EXPECT_EQ(EncodeUtf8(std::u32string(1, char32_t{0x110000})), "\xEF\xBF\xBD");
}

TEST(Utf8, RandomBytesAlwaysDecodeToCharactersThatReencodeStably) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(static_cast<std::size_t>(random() % 12), '\0');
        for (char& b : bytes)
            b = static_cast<char>(byte(random));
        const std::u32string decoded = DecodeUtf8(bytes);
        for (char32_t c : decoded)
            ASSERT_TRUE(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF));
        // The comparison is with the decoded text, not the bytes: invalid bytes have become
        // replacement characters and cannot come back.
        ASSERT_EQ(DecodeUtf8(EncodeUtf8(decoded)), decoded);
    }
}
