/*
 * Covers JSON text in both directions and reading it from a file. ParseJson reports an error's
 * line and column as numbers and again at the start of its message, and ReadJsonFile puts the path
 * in front of that. Input that is too deep or not valid UTF-8 must give a result too, not a crash
 * or an exception.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/serial/Json.h"
#include "engine/serial/JsonText.h"

using namespace Engine;

TEST(JsonText, ParsesAndWritesKeepingKeyOrder) {
    const JsonParseResult result =
        ParseJson(R"( {"b": 1, "a": [true, null, 2.5], "c": {"y": "é", "x": -3}} )");
    ASSERT_TRUE(result) << result.Error();
    EXPECT_EQ(WriteJson(result.Value(), false), R"({"b":1,"a":[true,null,2.5],"c":{"y":"é","x":-3}})");
    EXPECT_EQ(WriteJson(Json{{"k", 1}}, true), "{\n    \"k\": 1\n}");
}

TEST(JsonText, ReportsLineAndColumnOfErrors) {
    // Lines and columns count from 1 and point at the character where reading failed. In the first
    // case, the third line has two spaces, "b" in columns 3 to 5, a space, and the unexpected 2 in
    // column 7.
    const struct {
        const char* text;
        int line;
        int column;
    } cases[] = {
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", 3, 7},
        {"[1, 2,]", 1, 7},
        {"{\"a\": tru}", 1, 10},
        {"", 1, 1},
        {"{} extra", 1, 4},
    };
    for (const auto& c : cases) {
        const JsonParseResult result = ParseJson(c.text);
        ASSERT_FALSE(result) << c.text;
        EXPECT_EQ(result.ErrorLine(), c.line) << c.text << ": " << result.Error();
        EXPECT_EQ(result.ErrorColumn(), c.column) << c.text << ": " << result.Error();
        const std::string position =
            "line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + ": ";
        EXPECT_TRUE(result.Error().starts_with(position)) << result.Error();
        // The JSON library's own exception tag must not reach the message.
        EXPECT_EQ(result.Error().find("json.exception"), std::string::npos) << result.Error();
    }
}

TEST(JsonText, RefusesDeepNestingInsteadOfOverflowingTheStack) {
    // The brackets balance, so depth is the only reason to refuse them. The limit lies somewhere
    // between 100 and 100000 levels.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const JsonParseResult result = ParseJson(deep);
    EXPECT_FALSE(result);
    EXPECT_NE(result.Error().find("nesting"), std::string::npos) << result.Error();
    EXPECT_TRUE(ParseJson(std::string(100, '[') + std::string(100, ']')));
}

TEST(JsonText, WritesInvalidUtf8WithReplacementInsteadOfThrowing) {
    // The literal is split because a hex escape swallows every hex digit after it, and b is one.
    // EF BF BD is U+FFFD, the replacement character, in UTF-8.
    EXPECT_EQ(WriteJson(Json("a\xff"
                             "b"),
                        false),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

TEST(JsonText, ReadJsonFileNamesTheFileInErrors) {
    // The process ID keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("tavo-json-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto good = folder / "good.json";
    const auto bad = folder / "bad.json";
    // The temporary stream closes at the end of the statement, so the text is on file before it is
    // read.
    std::ofstream(good) << R"({"x": 1})";
    std::ofstream(bad) << "{\"x\": }";

    const JsonParseResult read = ReadJsonFile(good);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value()["x"], 1);

    for (const auto& path : {bad, folder / "missing.json", folder}) {
        const JsonParseResult failed = ReadJsonFile(path);
        EXPECT_FALSE(failed);
        EXPECT_TRUE(failed.Error().starts_with(path.string() + ": ")) << failed.Error();
    }
    EXPECT_EQ(ReadJsonFile(bad).ErrorLine(), 1);
    std::filesystem::remove_all(folder);
}
