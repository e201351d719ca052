// Item properties: how a value is shown for a number of items and in a language, how one property
// takes another's values, the copy that backs up its numbers, and the authored fields.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/reflect/ContentErrors.h"
#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/JsonFieldWriter.h"
#include "engine/serial/Json.h"
#include "tavo/inventory/InvVar.h"
#include "tests/tavo/variables/VariablesFixture.h"

namespace {

using namespace Tavo;

// Checks item properties with plain InvVar values and a small set of translations. The constructor
// fills the language table that a property's line IDs point into; in each line, index 1 is the
// text expected for language 1. The tests go from display text to moving values between
// properties, to copying a whole property, to reading and writing one as JSON. Displayed text is
// cached, which is why the transfer test asks for it both before and after the change.
class InvVarTest : public TavoTest::VariablesFixture {
protected:
    InvVarTest() {
        languages->lines[7] = {"Key", "Clef"};
        // Both pop-up labels share one line, joined by a closing bracket and in the order of
        // popUps, so label 1 of the translation is Bleu.
        languages->lines[8] = {"Red]Blue", "Rouge]Bleu"};
        languages->lines[9] = {"Map", "Carte"};
    }
};

// The type is set before the callback runs, and the result is returned by value, so each table row
// owns its property.
InvVar Property(VariableType type, const std::function<void(InvVar&)>& set) {
    InvVar property;
    property.type = type;
    set(property);
    return property;
}

TEST_F(InvVarTest, DisplayValuesFollowTheTypeTheCountAndTheLanguage) {
    struct Case {
        const char* name;
        InvVar property;
        int language;
        int count;
        std::string expected;
    };
    // The count multiplies numbers only: 4 * 3 gives 12 and 0.5 * 3 gives 1.5, while the boolean,
    // text, pop-up and vector rows ignore it. INT_MAX * 2 = 4294967294 does not fit in a 32-bit
    // int, so the product has to be formed in a wider type.
    const std::vector<Case> cases = {
        {"boolean 1", Property(VariableType::Boolean, [](InvVar& p) { p.val = 1; }), 0, 3, "True"},
        {"boolean 0", Property(VariableType::Boolean, [](InvVar& p) { p.val = 0; }), 0, 1, "False"},
        {"boolean 2 is not true", Property(VariableType::Boolean, [](InvVar& p) { p.val = 2; }), 0, 1,
         "False"},
        {"integer times count", Property(VariableType::Integer, [](InvVar& p) { p.val = 4; }), 0, 3, "12"},
        {"integer times zero", Property(VariableType::Integer, [](InvVar& p) { p.val = 4; }), 0, 0, "0"},
        {"integer product beyond int", Property(VariableType::Integer, [](InvVar& p) { p.val = INT_MAX; }), 0,
         2, "4294967294"},
        {"float times count", Property(VariableType::Float, [](InvVar& p) { p.floatVal = 0.5f; }), 0, 3,
         "1.5"},
        {"string as written",
         Property(VariableType::String,
                  [](InvVar& p) {
                      p.textVal = "Key";
                      // The line ID is set, but language 0 still yields the authored text.
                      p.textValLineID = 7;
                  }),
         0, 5, "Key"},
        {"string translated",
         Property(VariableType::String,
                  [](InvVar& p) {
                      p.textVal = "Key";
                      p.textValLineID = 7;
                  }),
         1, 5, "Clef"},
        {"pop-up label",
         Property(VariableType::PopUp,
                  [](InvVar& p) {
                      // For a pop-up, val is a zero-based index into popUps, so 1 picks Blue.
                      p.popUps = {"Red", "Blue"};
                      p.val = 1;
                  }),
         0, 2, "Blue"},
        {"pop-up label translated",
         Property(VariableType::PopUp,
                  [](InvVar& p) {
                      p.popUps = {"Red", "Blue"};
                      p.val = 1;
                      p.popUpsLineID = 8;
                  }),
         1, 2, "Bleu"},
        {"vector",
         Property(VariableType::Vector3,
                  [](InvVar& p) {
                      p.vector3Val = {1.0f, 2.5f, -3.0f};
                  }),
         0, 4, "(1, 2.5, -3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.property.GetDisplayValue(c.language, c.count), c.expected);
    }
}

TEST_F(InvVarTest, TransferValuesCopiesOrAddsTheNumbersAndCopiesTheRest) {
    InvVar source;
    source.type = VariableType::String;
    source.val = 2;
    source.floatVal = 1.5f;
    source.textVal = "Map";
    source.popUps = {"North", "South"};
    source.vector3Val = {1.0f, 2.0f, 3.0f};
    source.textValLineID = 9;
    source.popUpsLineID = 8;

    // Each mode gets a fresh target, since a transfer changes it. val goes from 5 to 2 when copied
    // and to 5 + 2 = 7 when added; floatVal becomes 1.5 or 0.25 + 1.5 = 1.75. Text, labels and
    // line IDs are replaced in both modes.
    for (const bool add : {false, true}) {
        SCOPED_TRACE(add ? "add" : "copy");
        InvVar target;
        target.id = 4;
        target.label = "Clue";
        target.type = VariableType::String;
        target.val = 5;
        target.floatVal = 0.25f;
        target.textVal = "Key";
        target.textValLineID = 7;
        target.limitToCategories = true;
        target.categoryIDs = {2};
        // The old text's translation is cached before the transfer.
        ASSERT_EQ(target.GetDisplayValue(1, 1), "Clef");

        target.TransferValues(source, add);
        EXPECT_EQ(target.val, add ? 7 : 2);
        EXPECT_FLOAT_EQ(target.floatVal, add ? 1.75f : 1.5f);
        EXPECT_EQ(target.textVal, "Map");
        EXPECT_EQ(target.popUps, (std::vector<std::string>{"North", "South"}));
        EXPECT_EQ(target.vector3Val, Engine::Vector3(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(target.textValLineID, 9);
        EXPECT_EQ(target.popUpsLineID, 8);
        // The line ID is now 9; a cached text that outlived the transfer would still give Clef.
        EXPECT_EQ(target.GetDisplayValue(1, 1), "Carte");
        // What the property is stays as it was.
        EXPECT_EQ(target.id, 4);
        EXPECT_EQ(target.label, "Clue");
        EXPECT_TRUE(target.limitToCategories);
        EXPECT_EQ(target.categoryIDs, std::vector<int>{2});
    }

    InvVar full;
    full.val = INT_MAX;
    // INT_MAX + 2 would overflow, which is undefined for a signed int, so the sum has to stop at
    // INT_MAX.
    full.TransferValues(source, true);
    EXPECT_EQ(full.val, INT_MAX);
}

TEST_F(InvVarTest, TheCopyTakesEveryFieldAndBacksUpItsNumbers) {
    InvVar source;
    source.id = 3;
    source.label = "Weight";
    source.type = VariableType::Float;
    source.val = 6;
    source.floatVal = 0.5f;
    source.backupVal = 1;
    source.backupFloatVal = 9.0f;
    source.limitToCategories = true;
    source.categoryIDs = {1, 3};

    // The backups come from the source's current numbers, 6 and 0.5, and not from its own backups
    // of 1 and 9.
    const InvVar copy = InvVar::CopyOf(source);
    EXPECT_EQ(copy.id, 3);
    EXPECT_EQ(copy.label, "Weight");
    EXPECT_EQ(copy.type, VariableType::Float);
    EXPECT_EQ(copy.val, 6);
    EXPECT_EQ(copy.backupVal, 6);
    EXPECT_FLOAT_EQ(copy.backupFloatVal, 0.5f);
    EXPECT_TRUE(copy.limitToCategories);
    EXPECT_EQ(copy.categoryIDs, (std::vector<int>{1, 3}));
}

TEST_F(InvVarTest, TheCategoryFieldsFollowTheVariableFields) {
    InvVar property;
    Engine::ContentErrors errors;
    Engine::JsonFieldReader reader("Property.json", errors);
    reader.Read(Engine::Json::parse(R"({"id": 2, "type": "Float", "floatVal": 0.5, "limitToCategories": true,
                                        "categoryIDs": [1, 3]})"),
                "", property);
    EXPECT_TRUE(errors.Empty());
    EXPECT_EQ(property.id, 2);
    EXPECT_FLOAT_EQ(property.floatVal, 0.5f);
    EXPECT_EQ(property.categoryIDs, (std::vector<int>{1, 3}));

    Engine::JsonFieldWriter writer;
    const Engine::Json written =
        writer.Write([&property](Engine::FieldVisitor& v) { property.VisitFields(v); });
    std::vector<std::string> keys;
    // The order of the keys is what is tested. A JSON type that sorts its keys would put
    // categoryIDs ahead of id, so this relies on Engine::Json keeping them in the order they were
    // written.
    for (const auto& item : written.items())
        keys.push_back(item.key());
    // With fewer than two keys the unsigned size() - 2 below would wrap around; with three, the
    // first key and the last two are separate entries.
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys.front(), "id");
    EXPECT_EQ(keys[keys.size() - 2], "limitToCategories");
    EXPECT_EQ(keys.back(), "categoryIDs");
}

}  // namespace
