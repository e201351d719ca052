/*
 * Checks that a Json value turned into prefixed text comes back equal, and that bad text is
 * refused with a reason. Decoding has three stages, prefix, Base64 and binary data, and each has
 * its own message. The failure cases aim at one stage at a time.
 */
#include <gtest/gtest.h>

#include "engine/serial/Base64.h"
#include "engine/serial/BinaryEnvelope.h"
#include "engine/serial/Json.h"

using namespace Engine;

TEST(BinaryEnvelope, RoundTripsAValueKeepingKeyOrderAndTypes) {
    Json record = Json::object();
    record["zeta"] = 1;
    record["alpha"] = -2.5;
    record["name"] = "場面 1";
    record["flags"] = Json::array({true, false, nullptr});
    record["nested"] = {{"b", 2}, {"a", "x"}};

    const std::string text = EncodeBinaryEnvelope(record);
    ASSERT_TRUE(text.starts_with("Binary"));
    const JsonParseResult decoded = DecodeBinaryEnvelope(text);
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(decoded.Value(), record);
    // A container that sorted its keys would give "alpha" here.
    EXPECT_EQ(decoded.Value().begin().key(), "zeta");
    // Json compares 1 and 1.0 as equal, so the comparison above would not notice an integer that
    // came back as a double.
    EXPECT_TRUE(decoded.Value()["zeta"].is_number_integer());

    EXPECT_TRUE(DecodeBinaryEnvelope(text + "\n"));  // a final newline in a file is harmless
    EXPECT_TRUE(DecodeBinaryEnvelope(EncodeBinaryEnvelope(record, "Save:"), "Save:"));
}

TEST(BinaryEnvelope, RejectsWrongPrefixBadBase64AndBadBinaryWithAReason) {
    const std::string good = EncodeBinaryEnvelope(Json{{"a", 1}});
    const std::vector<std::uint8_t> truncatedMap = {0xA2, 0x61, 0x61,
                                                    0x01};  // a map of two entries, one given
    // The bytes also end before the innermost array is filled, yet the expected reason is nesting,
    // so the depth limit has to act first.
    const std::vector<std::uint8_t> deep(2000, 0x81);       // arrays nested 2000 deep
    // substr(6) cuts off "Binary". Dropping the last character leaves Base64 of a wrong length,
    // and a bare prefix decodes to no bytes, which fails only as binary data.
    const struct {
        std::string text;
        const char* reasonContains;
    } cases[] = {
        {"Json" + good.substr(6), "does not start with \"Binary\""},
        {"", "does not start with"},
        {"Binary%%%%", "not valid Base64"},
        {good.substr(0, good.size() - 1), "not valid Base64"},
        {"Binary" + Base64Encode(truncatedMap), "binary data is not valid"},
        {"Binary" + Base64Encode(deep), "nesting"},
        {"Binary", "binary data is not valid"},
    };
    for (const auto& c : cases) {
        const JsonParseResult result = DecodeBinaryEnvelope(c.text);
        EXPECT_FALSE(result) << c.text;
        EXPECT_NE(result.Error().find(c.reasonContains), std::string::npos)
            << c.text << ": " << result.Error();
    }
}
