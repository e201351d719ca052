/*
 * Copies the current interaction label into a Text each late update, and can move the element
 * along with the first touch. Without a Text on the object nothing happens, and that includes the
 * following.
 */
#include "tavo/interaction/HotspotLabel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tavo/interaction/PlayerInteraction.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"

namespace Tavo {

HotspotLabel::HotspotLabel() {
    UsePasses(Engine::FramePass::LateUpdate);
}

void HotspotLabel::LateUpdate() {
    auto* text = GetSceneObject().GetComponent<Engine::Text>();
    if (!text)
        return;
    const auto* interaction = KickStarter::playerInteraction<PlayerInteraction>();
    const std::string label = interaction ? interaction->InteractionLabel() : std::string();
    // Text and enabled state are written only when they differ, so an unchanged label causes no
    // calls on the Text.
    if (text->text != label)
        text->SetText(label);
    if (text->IsEnabled() != !label.empty())
        text->SetEnabled(!label.empty());
    const SettingsManager* settings = KickStarter::settingsManager();
    if (label.empty() || !settings || !settings->hotspotLabelFollowsFinger || !settings->IsTouch())
        return;
    const Engine::InputState& state = Engine::Input::Current().State();
    if (state.TouchCount() < 1)
        return;
    // The offset is added before the conversion from screen space: a touch at (200, 300) with
    // offset (0, 80) places the element for (200, 380).
    if (auto* rect = GetSceneObject().GetComponent<Engine::RectTransform>())
        rect->SetFromScreenPoint(state.Touches()[0].position + offset);
}

void HotspotLabel::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("offset", offset);
}

}  // namespace Tavo
