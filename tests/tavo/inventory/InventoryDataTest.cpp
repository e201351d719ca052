// The inventory save text: exact strings written from carried lists and read back to the same
// values, and what the reader does with broken texts.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/ScopedLogCapture.h"
#include "tavo/inventory/InventoryData.h"
#include "tavo/inventory/InventoryManager.h"

namespace TavoTest {
namespace {

// Sets the ID and type alone and leaves the values at their defaults, which is why untouched
// properties appear as 0 or 0,0,0 in the expected texts.
Tavo::InvVar SaveTextProperty(int id, Tavo::VariableType type) {
    Tavo::InvVar var;
    var.id = id;
    var.type = type;
    return var;
}

// Items 7 (Integer 0, Float 1), 9 (no properties), 4 (counted, one slot per unit), 8 (counted:
// Integer 0, String 1, Float 2) and 2 (Vector3 3).
void FillSaveTextCatalogue(Tavo::InventoryManager& catalogue) {
    Tavo::InvItem seven;
    seven.id = 7;
    seven.vars = {SaveTextProperty(0, Tavo::VariableType::Integer),
                  SaveTextProperty(1, Tavo::VariableType::Float)};
    Tavo::InvItem nine;
    nine.id = 9;
    Tavo::InvItem four;
    four.id = 4;
    // With both flags set, several units can be carried but each takes a slot of its own; item 8
    // below has the first flag alone and keeps its units in one slot.
    four.canCarryMultiple = true;
    four.useSeparateSlots = true;
    Tavo::InvItem eight;
    eight.id = 8;
    eight.canCarryMultiple = true;
    eight.vars = {SaveTextProperty(0, Tavo::VariableType::Integer),
                  SaveTextProperty(1, Tavo::VariableType::String),
                  SaveTextProperty(2, Tavo::VariableType::Float)};
    Tavo::InvItem two;
    two.id = 2;
    two.vars = {SaveTextProperty(3, Tavo::VariableType::Vector3)};
    // The entries are not in ID order, so code that took an ID for an index would fail: index 4
    // holds item 2, not item 4.
    catalogue.items = {seven, nine, four, eight, two};
}

// The slots come from a function because the cases are built when the tests are registered, while
// the catalogue they need is made inside the test body.
struct SaveTextCase {
    // Used as the suffix of the generated test name, so it must be unique in its suite and hold
    // only letters, digits and underscores.
    std::string name;
    std::function<Tavo::ItemSlots(const Tavo::InventoryManager&)> slots;
    bool canReorderItems;
    std::string text;
};

// Sets the count directly, past the rules of AddToSlots. The ID must be one from
// FillSaveTextCatalogue, since the instance is used without a null check.
std::shared_ptr<Tavo::InvItem> SaveTextCarried(const Tavo::InventoryManager& catalogue, int id,
                                               int count = 1) {
    auto item = catalogue.MakeInstance(id);
    item->count = count;
    return item;
}

class InventorySaveText : public testing::TestWithParam<SaveTextCase> {};

// Writes the slots, reads the expected text and writes that result again, then compares the values
// one by one. The second text alone would not show a value that the writer leaves out.
TEST_P(InventorySaveText, WritesTheExactTextAndReadsItBack) {
    const SaveTextCase& c = GetParam();
    Tavo::InventoryManager catalogue;
    FillSaveTextCatalogue(catalogue);
    const Tavo::ItemSlots slots = c.slots(catalogue);
    // An entry is ID:count:properties, with | between entries, # between properties and _ between
    // a property's ID and its value. Item 7 holding 5 and 2.5 becomes 7:1:0_5#1_2.5.
    EXPECT_EQ(Tavo::CreateInventoryData(slots, c.canReorderItems), c.text);

    // Capturing starts after the write, so the count of 0 speaks for the reader alone.
    Engine::ScopedLogCapture log;
    const Tavo::ItemSlots read = Tavo::ReadInventoryData(c.text, catalogue);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(Tavo::CreateInventoryData(read, c.canReorderItems), c.text);
    // Every value read back equals the one written, not only its text.
    std::vector<std::shared_ptr<Tavo::InvItem>> written;
    for (const auto& item : slots) {
        // Empty slots are written only when items can be reordered. Without that the reader cannot
        // return them, so {9, empty, 2} is expected back as {9, 2}.
        if (item || c.canReorderItems)
            written.push_back(item);
    }
    // Both lists are indexed together below, so a different size has to end the test here.
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        // Once both sides agree on being empty, checking read[i] alone is enough before either is
        // dereferenced.
        ASSERT_EQ(read[i] == nullptr, written[i] == nullptr);
        if (!read[i])
            continue;
        EXPECT_EQ(read[i]->id, written[i]->id);
        EXPECT_EQ(read[i]->count, written[i]->count);
        ASSERT_EQ(read[i]->vars.size(), written[i]->vars.size());
        // The String value is left out of the comparison because its text is not part of the save
        // text.
        for (std::size_t v = 0; v < read[i]->vars.size(); ++v) {
            EXPECT_EQ(read[i]->vars[v].val, written[i]->vars[v].val);
            EXPECT_EQ(read[i]->vars[v].floatVal, written[i]->vars[v].floatVal);
            EXPECT_EQ(read[i]->vars[v].vector3Val, written[i]->vars[v].vector3Val);
        }
    }
}

// Each case is its slots, the reordering flag and the exact text. The last one fixes that an empty
// text is a valid empty list, read without a warning.
INSTANTIATE_TEST_SUITE_P(
    Inventory, InventorySaveText,
    testing::Values(
        SaveTextCase{"IntegerAndFloat",
                     [](const auto& catalogue) {
                         auto item = SaveTextCarried(catalogue, 7);
                         item->vars[0].val = 5;
                         item->vars[1].floatVal = 2.5f;
                         return Tavo::ItemSlots{item};
                     },
                     false, "7:1:0_5#1_2.5"},
        SaveTextCase{"NoProperties",
                     [](const auto& catalogue) { return Tavo::ItemSlots{SaveTextCarried(catalogue, 9)}; },
                     false, "9:1:#"},
        SaveTextCase{
            "EmptySlotWithReordering",
            [](const auto& catalogue) {
                // The gap is written as -1:0:_ so that item 2 comes back in the third slot and not
                // the second.
                return Tavo::ItemSlots{SaveTextCarried(catalogue, 9), nullptr, SaveTextCarried(catalogue, 2)};
            },
            true, "9:1:#|-1:0:_|2:1:3_0,0,0"},
        SaveTextCase{
            "EmptySlotSkippedWithoutReordering",
            [](const auto& catalogue) {
                // The same slots as in the case above; with the flag off the gap leaves no trace
                // and item 2 moves up.
                return Tavo::ItemSlots{SaveTextCarried(catalogue, 9), nullptr, SaveTextCarried(catalogue, 2)};
            },
            false, "9:1:#|2:1:3_0,0,0"},
        SaveTextCase{"SeparateSlotsAddedThreeTimes",
                     [](const auto& catalogue) {
                         Tavo::ItemSlots slots;
                         // One call with an amount of 3 fills three slots of count 1, so the text
                         // repeats the entry instead of saying 4:3:#.
                         Tavo::AddToSlots(slots, catalogue, 4, 3, false, false);
                         return slots;
                     },
                     false, "4:1:#|4:1:#|4:1:#"},
        SaveTextCase{"CountedWithIntegerStringAndFloat",
                     [](const auto& catalogue) {
                         auto item = SaveTextCarried(catalogue, 8, 5);
                         item->vars[0].val = 5;
                         // A String property is written as an empty chunk, which gives the double
                         // # in 0_5##2_2.5. The reader must accept that chunk without a warning.
                         item->vars[1].textVal = "not saved here";
                         item->vars[2].floatVal = 2.5f;
                         return Tavo::ItemSlots{item};
                     },
                     false, "8:5:0_5##2_2.5"},
        SaveTextCase{"Vector3",
                     [](const auto& catalogue) {
                         auto item = SaveTextCarried(catalogue, 2);
                         item->vars[0].vector3Val = Engine::Vector3(1, 2, 3);
                         return Tavo::ItemSlots{item};
                     },
                     false, "2:1:3_1,2,3"},
        SaveTextCase{"FloatsInTheShortestExactForm",
                     [](const auto& catalogue) {
                         auto item = SaveTextCarried(catalogue, 7);
                         // 0.1f has no exact binary value; the short text 0.1 must still read back
                         // to the very same float.
                         item->vars[1].floatVal = 0.1f;
                         // Covers a negative part, one small enough to be written with an exponent
                         // (1e-07), and 16777216, which is written out in full.
                         auto where = SaveTextCarried(catalogue, 2);
                         where->vars[0].vector3Val = Engine::Vector3(-0.3f, 1e-7f, 16777216.0f);
                         return Tavo::ItemSlots{item, where};
                     },
                     false, "7:1:0_0#1_0.1|2:1:3_-0.3,1e-07,16777216"},
        SaveTextCase{"EmptyList", [](const auto&) { return Tavo::ItemSlots{}; }, false, ""}),
    [](const testing::TestParamInfo<SaveTextCase>& param) { return param.param.name; });

// The result is given as text again, so one string shows which entries survived and with which
// values.
struct BrokenTextCase {
    std::string name;
    std::string text;
    std::string readsAs;  // the text of what was read
    int warnings;
};

class InventoryBrokenText : public testing::TestWithParam<BrokenTextCase> {};

// Damage is handled at two levels. An entry without a usable ID or count is dropped with one
// warning, while a bad property keeps the catalogue's value and is not reported.
TEST_P(InventoryBrokenText, LoadsWhatIsSoundAndWarnsAboutTheRest) {
    const BrokenTextCase& c = GetParam();
    Tavo::InventoryManager catalogue;
    FillSaveTextCatalogue(catalogue);
    Engine::ScopedLogCapture log;
    const Tavo::ItemSlots read = Tavo::ReadInventoryData(c.text, catalogue);
    // Written with reordering on, so that empty slots in the result show up as -1:0:_ instead of
    // vanishing from the comparison.
    EXPECT_EQ(Tavo::CreateInventoryData(read, true), c.readsAs);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), c.warnings);
    for (const auto& item : read) {
        if (item) {
            // Whatever the text says, a carried item must have at least one unit: 4:0:# is dropped
            // rather than read as a count of 0.
            EXPECT_GE(item->count, 1);
        }
    }
}

// In 7:1:0_5#junk#1_2_3#8_1 only 0_5 is taken: junk has no value, 1_2_3 has too many parts and
// item 7 has no property 8. A count of 4 for item 9, which is carried once, becomes 1 silently.
// The text |9:1:#| splits into three pieces, two of them empty, hence two warnings.
INSTANTIATE_TEST_SUITE_P(
    Inventory, InventoryBrokenText,
    testing::Values(BrokenTextCase{"IDAlone", "7", "", 1},
                    BrokenTextCase{"CountThatDoesNotParse", "7:x:#|9:1:#", "9:1:#", 1},
                    BrokenTextCase{"CountBelowOne", "4:0:#", "", 1},
                    BrokenTextCase{"IDThatDoesNotParse", "x:1:#|9:1:#", "9:1:#", 1},
                    BrokenTextCase{"IDNotInTheCatalogue", "99:1:#|9:1:#", "9:1:#", 1},
                    BrokenTextCase{"NoPropertyField", "7:1", "7:1:0_0#1_0", 0},
                    BrokenTextCase{"PropertyValueThatDoesNotParse", "7:1:0_abc#1_2.5", "7:1:0_0#1_2.5", 0},
                    BrokenTextCase{"PropertyChunksOfTheWrongShape", "7:1:0_5#junk#1_2_3#8_1", "7:1:0_5#1_0",
                                   0},
                    BrokenTextCase{"VectorWithTwoParts", "2:1:3_1,2", "2:1:3_0,0,0", 0},
                    BrokenTextCase{"CountOfAnItemCarriedOnce", "9:4:#", "9:1:#", 0},
                    BrokenTextCase{"EmptySlotMarker", "-1:0:_|9:1:#", "-1:0:_|9:1:#", 0},
                    BrokenTextCase{"EmptyPieces", "|9:1:#|", "9:1:#", 2}),
    [](const testing::TestParamInfo<BrokenTextCase>& param) { return param.param.name; });

}  // namespace
}  // namespace TavoTest
