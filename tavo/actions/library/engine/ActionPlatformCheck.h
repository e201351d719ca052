#pragma once
// ActionPlatformCheck ("Engine: Check platform", check): true when platformType describes the platform
// the game runs on. This build is the phone build, so TouchScreen and Android are true.
//
//     {"type": "ActionPlatformCheck", "platformType": "TouchScreen"}

#include "tavo/actions/ActionCheck.h"

namespace Tavo {

enum class PlatformType : int {
    Desktop = 0,
    TouchScreen = 1,
    WebPlayer = 2,
    Windows = 3,
    Mac = 4,
    Linux = 5,
    iOS = 6,
    Android = 7
};

class ActionPlatformCheck final : public ActionCheck {
public:
    PlatformType platformType = PlatformType::Desktop;

    ActionPlatformCheck();

    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::PlatformType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
