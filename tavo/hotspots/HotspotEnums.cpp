/*
 * Supplies the text names for three enumerations. The numbers repeat the header's enumerator
 * values and must change with them; the arrays are static, so the returned spans stay valid after
 * the call.
 */
#include "tavo/hotspots/HotspotEnums.h"

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::PlayerAction>::Names() {
    static constexpr EnumName names[] = {
        {0, "DoNothing"}, {1, "TurnToFace"}, {2, "WalkTo"}, {3, "WalkToMarker"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::DoubleClickingHotspot>::Names() {
    static constexpr EnumName names[] = {
        {0, "MakesPlayerRun"}, {1, "TriggersInteractionInstantly"}, {2, "DoesNothing"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::InteractionType>::Names() {
    static constexpr EnumName names[] = {{0, "Use"}, {1, "Examine"}, {2, "Inventory"}};
    return names;
}

}  // namespace Engine
