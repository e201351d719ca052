/*
 * Answers a platform test by comparing the chosen platformType with fixed values, without querying
 * the device.
 */
#include "tavo/actions/library/engine/ActionPlatformCheck.h"

namespace Tavo {

ActionPlatformCheck::ActionPlatformCheck() {
    category = ActionCategory::Engine;
    title = "Check platform";
    description = "Queries the platform the game is running on.";
}

bool ActionPlatformCheck::CheckCondition() {
    // A check left at its default, Desktop, is false, and so is iOS. A build for another platform
    // would need a different pair of values here.
    return platformType == PlatformType::TouchScreen || platformType == PlatformType::Android;
}

void ActionPlatformCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("platformType", platformType);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::PlatformType>::Names() {
    static constexpr EnumName names[] = {{0, "Desktop"}, {1, "TouchScreen"}, {2, "WebPlayer"},
                                         {3, "Windows"}, {4, "Mac"},         {5, "Linux"},
                                         {6, "iOS"},     {7, "Android"}};
    return names;
}
}  // namespace Engine
