#pragma once
// ActionComment ("ActionList: Comment"): logs a text, with its tokens replaced (the list's
// parameters included), at the chosen level; nothing for No or an empty text.
//
//     {"type": "ActionComment", "commentText": "Score: [var:3]", "acLogType": "AsInfo"}

#include <string>

#include "tavo/actions/Action.h"

namespace Tavo {

enum class ACLogType : int { No = 0, AsInfo = 1, AsWarning = 2, AsError = 3 };

class ActionComment final : public Action {
public:
    std::string commentText;
    ACLogType acLogType = ACLogType::AsInfo;
    std::string convertedText;  // commentText with its tokens replaced, set before each run

    ActionComment();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ACLogType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
