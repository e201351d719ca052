/*
 * Logs a text at a chosen level in two steps: AssignValues turns commentText into convertedText,
 * then Run logs the result. The source text is never overwritten, so a later run converts it
 * afresh with current values.
 */
#include "tavo/actions/library/actionList/ActionComment.h"

#include "tavo/actions/ParameterTokens.h"

namespace Tavo {

ActionComment::ActionComment() {
    category = ActionCategory::ActionList;
    title = "Comment";
    description = "Prints a comment for debug purposes.";
}

void ActionComment::AssignValues(ParameterList* parameters) {
    convertedText = ConvertTokensWithParameters(commentText, parameters);
}

// Returns 0 on every path, so the Action never waits. The emptiness test looks at the converted
// text, so a comment whose tokens all turn into nothing is not logged.
float ActionComment::Run() {
    if (convertedText.empty())
        return 0.0f;
    switch (acLogType) {
        case ACLogType::No:
            break;
        case ACLogType::AsInfo:
            Log(convertedText);
            break;
        case ACLogType::AsWarning:
            LogWarning(convertedText);
            break;
        case ACLogType::AsError:
            LogError(convertedText);
            break;
    }
    return 0.0f;
}

void ActionComment::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("commentText", commentText);
    v.Field("acLogType", acLogType);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::ACLogType>::Names() {
    static constexpr EnumName names[] = {{0, "No"}, {1, "AsInfo"}, {2, "AsWarning"}, {3, "AsError"}};
    return names;
}
}  // namespace Engine
