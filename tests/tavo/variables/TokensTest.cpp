// Token replacement: every token form, the pass rules, values that reproduce their own token, text-event
// tokens and custom tokens with their saved text.

#include <gtest/gtest.h>

#include "engine/log/ScopedLogCapture.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/variables/Tokens.h"
#include "tavo/variables/Variables.h"
#include "tests/tavo/variables/VariablesFixture.h"

namespace {

using namespace Tavo;
using TavoTest::Var;

// Parameter 0 holds "P0", is labelled "Who" and refers to a variable valued "V0".
class TwoParameters final : public ITokenParameters {
public:
    // An empty optional means the ID is unknown, and the token then stays in the text; an empty
    // string would replace it.
    std::optional<std::string> GetValueAsString(int id) const override {
        return id == 0 ? std::optional<std::string>("P0") : std::nullopt;
    }
    std::optional<std::string> GetVariableValue(int id, int languageNumber) const override {
        if (id != 0)
            return std::nullopt;
        // The two languages give different texts, so a test can see whether the language number
        // arrived here.
        return languageNumber == 1 ? "V0-fr" : "V0";
    }
    std::optional<std::string> GetLabel(int id) const override {
        return id == 0 ? std::optional<std::string>("Who") : std::nullopt;
    }
};

class TokensTest : public TavoTest::VariablesFixture {
protected:
    TokensTest() {
        manager.vars = {Var(3, VariableType::Integer), Var(4, VariableType::String),
                        Var(5, VariableType::Float),   Var(6, VariableType::String),
                        Var(7, VariableType::String),  Var(8, VariableType::String)};
        manager.vars[0].val = 12;
        manager.vars[1].textVal = "Ann";
        manager.vars[2].floatVal = 1.5f;
        Start();

        GVar hall = Var(0, VariableType::String);
        hall.textVal = "Hall";
        locals->localVars = {hall};

        Engine::SceneObject* chest = Engine::World::Instance().CreateObject("Chest", scene);
        // The first number of [compvar:77:2] is matched against this ID, the second against the
        // variables of the object found.
        chest->AddComponent<ConstantID>()->constantID = 77;
        GVar key = Var(2, VariableType::String);
        key.textVal = "Key";
        chest->AddComponent<Variables>()->vars = {key};

        // The texts are in language order: language 0 reads "Line forty".
        languages->lines[40] = {"Line forty", "Ligne quarante"};
        runtime->SetCustomToken(1, "custom");
    }

    TwoParameters parameters;
};

TEST_F(TokensTest, EveryFormIsReplaced) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The third row shows that one replacement covers all copies of the same token. The rows that
    // stay fail in different ways: unknown ID, missing or unreadable number, no closing bracket,
    // object ID 0, or a missing second number.
    const std::vector<Case> cases = {
        {"[var:3]", "12"},
        {"[Var:3]", "12"},
        {"Chapter [var:3], chapter [var:3]", "Chapter 12, chapter 12"},
        {"[var:5]", "1.5"},
        {"[localvar:0]", "Hall"},
        {"[compvar:77:2]", "Key"},
        {"[line:40]", "Line forty"},
        {"[param:0]", "P0"},
        {"[paramval:0]", "V0"},
        {"[paramlabel:0]", "Who"},
        {"[token:1]", "custom"},
        {"", ""},
        // Tokens that name nothing, or nothing readable, stay.
        {"[var:99]", "[var:99]"},
        {"[var:]", "[var:]"},
        {"[var:x]", "[var:x]"},
        {"[var:3", "[var:3"},
        {"[localvar:9]", "[localvar:9]"},
        {"[compvar:0:2]", "[compvar:0:2]"},
        {"[compvar:77]", "[compvar:77]"},
        {"[compvar:78:2]", "[compvar:78:2]"},
        {"[line:41]", "[line:41]"},
        {"[param:1]", "[param:1]"},
        {"[token:2]", "[token:2]"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        // Parameters are passed in every case, so [param:1] stays because its ID is unknown and
        // not for want of parameters.
        EXPECT_EQ(ConvertTokens(testCase.text, 0, nullptr, &parameters), testCase.expected);
    }
}

TEST_F(TokensTest, ParameterTokensNeedParametersAndTheLanguageIsPassedOn) {
    EXPECT_EQ(ConvertTokens("[param:0] [paramval:0]"), "[param:0] [paramval:0]");
    EXPECT_EQ(ConvertTokens("[paramval:0]", 1, nullptr, &parameters), "V0-fr");
}

// A pass replaces the first token it finds of a kind, and a changed text brings another pass.
// "[var:3] and [var:4]" becomes "12 and [var:4]", then "12 and Ann".
TEST_F(TokensTest, EachKindTakesOneTokenPerPass) {
    // Two different globals need two passes; both are done.
    EXPECT_EQ(ConvertTokens("[var:3] and [var:4]"), "12 and Ann");
    // A first token that names nothing holds back the later ones of its kind.
    EXPECT_EQ(ConvertTokens("[var:99] and [var:4]"), "[var:99] and [var:4]");
    // Local tokens are looked for separately from global ones, so the stuck [var:99] does not hold
    // them back.
    EXPECT_EQ(ConvertTokens("[var:99] and [localvar:0]"), "[var:99] and Hall");
    // Values are texts with tokens of their own.
    GlobalVariables::SetStringValue(6, "[var:4] ([localvar:0])");
    // The first replacement brings in "[var:4] ([localvar:0])", and those tokens are then resolved
    // in their turn.
    EXPECT_EQ(ConvertTokens("Who: [var:6]"), "Who: Ann (Hall)");
}

TEST_F(TokensTest, AValueThatReproducesItsOwnTokenStops) {
    struct Case {
        const char* value6;
        const char* value7;
        bool warns;
    };
    // Replacing ends quietly once a pass leaves the text as it was. The last row never gets there
    // and never grows either, since it swaps between two texts of equal length, so a length limit
    // alone would not end it.
    const std::vector<Case> cases = {
        {"[var:6]", "", false},        // replaced by itself: the text no longer changes
        {"x[var:6]", "", true},        // grows by one each pass
        {"[var:6][var:6]", "", true},  // doubles each pass
        {"[var:7]", "[var:6]", true},  // two variables naming each other
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.value6);
        GlobalVariables::SetStringValue(6, testCase.value6);
        GlobalVariables::SetStringValue(7, testCase.value7);
        // A new capture for each case keeps the warnings of earlier cases out of the count.
        Engine::ScopedLogCapture capture;
        const std::string result = ConvertTokens("[var:6]");
        // Twice the limit is allowed because a pass that begins within the limit can still double
        // the text, as the third row does.
        EXPECT_LE(result.size(), 2 * kMaxTokenTextLength);
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "Stopped replacing the tokens of '[var:6]'"),
                  testCase.warns ? 1 : 0);
    }
}

TEST_F(TokensTest, TextEventTokensAskTheListenersOncePerKey) {
    runtime->textEventTokenKeys = {"", "item"};
    TavoTest::EventRecorder recorder;
    recorder.Record(EventManager::OnRequestTextTokenReplacement,
                    std::function<std::string(const std::string&, const std::string&)>(
                        [](const std::string& key, const std::string& value) { return key + "#" + value; }));
    // A key is asked for one value in a conversion. The answer for 3 fills both copies, and
    // [item:4] is not taken up by a later pass.
    EXPECT_EQ(ConvertTokens("[item:3] [item:3] [item:4] [item:]"), "item#3 item#3 [item:4] [item:]");
    EXPECT_EQ(recorder.Count("OnRequestTextTokenReplacement"), 1);
}

TEST_F(TokensTest, CustomTokensRoundTripThroughTheirSavedText) {
    runtime->SetCustomToken(2, "a|b");
    runtime->SetCustomToken(1, "c:d");  // replaces the first token 1 and moves to the end
    // A pipe separates tokens and a colon separates ID from text, so both characters are escaped
    // inside a replacement text.
    EXPECT_EQ(runtime->GetCustomTokensAsString(), "2:a*PIPE*b|1:c*COLON*d");
    EXPECT_EQ(runtime->ConvertCustomTokens("[token:1][token:2][token:1]"), "c:da|bc:d");

    Engine::ScopedLogCapture capture;
    // Loading replaces the whole list, so tokens 1 and 2 are gone. "x" is no number and "3" has no
    // colon, which makes two warnings; "5:" is a valid token with an empty text.
    runtime->AssignCustomTokensFromString("x:skipped|3|4:ok*COLON*|5:");
    ASSERT_EQ(runtime->GetCustomTokens().size(), 2u);
    EXPECT_EQ(runtime->GetCustomTokens()[0].ID, 4);
    EXPECT_EQ(runtime->GetCustomTokens()[0].replacementText, "ok:");
    EXPECT_EQ(runtime->GetCustomTokens()[1].replacementText, "");
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "'x:skipped|3|4:ok*COLON*|5:'"), 2);
    // An empty text leaves the tokens.
    runtime->AssignCustomTokensFromString("");
    EXPECT_EQ(runtime->GetCustomTokens().size(), 2u);
}

}  // namespace
