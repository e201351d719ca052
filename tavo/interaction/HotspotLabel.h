#pragma once
// HotspotLabel: shows PlayerInteraction's hover label (the active hotspot's name, with its prefix)
// in the Text on the same object, and hides the text while the label is empty. With the settings'
// hotspotLabelFollowsFinger on a touch screen, the element moves (through its RectTransform) to
// sit `offset` canvas pixels above the held finger.
//
//     {"type": "HotspotLabel", "offset": [0, 80]}   (with RectTransform and Text)

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Tavo {

class HotspotLabel final : public Engine::Component {
public:
    Engine::Vector2 offset{0, 80};  // screen pixels from the finger, when following it

    HotspotLabel();
    void LateUpdate() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
