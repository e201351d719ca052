// The content checks' shared JSON helpers.
#include <gtest/gtest.h>

#include "engine/scene/JsonFile.h"

namespace Engine::Testing {
namespace {

// A table of small action objects is parsed and passed to ParameterReplacesField together with the
// field to look up, and the answer is compared with the expected one.
TEST(JsonFileTest, ParameterReplacesFieldOnlyForAnIntegerParameterOfZeroOrMore) {
    struct Case {
        const char* action;
        const char* parameterField;
        bool replaced;
    };
    // Zero is a valid parameter and must not be taken for "none"; -1 means none. A missing field,
    // a string, a fraction, an empty field name and a value that is not an object also leave the
    // plain field in force.
    const Case cases[] = {
        {R"({"sceneNumber": 2, "sceneNumberParameterID": 0})", "sceneNumberParameterID", true},
        {R"({"sceneNumber": 2, "sceneNumberParameterID": 3})", "sceneNumberParameterID", true},
        {R"({"sceneNumber": 2, "sceneNumberParameterID": -1})", "sceneNumberParameterID", false},
        {R"({"sceneNumber": 2})", "sceneNumberParameterID", false},
        {R"({"sceneNumberParameterID": "0"})", "sceneNumberParameterID", false},
        {R"({"sceneNumberParameterID": 1.5})", "sceneNumberParameterID", false},
        {R"({"parameterID": 0})", "", false},
        {R"([0])", "parameterID", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParameterReplacesField(Json::parse(c.action), c.parameterField), c.replaced)
            << c.action << " / " << c.parameterField;
    }
}

}  // namespace
}  // namespace Engine::Testing
