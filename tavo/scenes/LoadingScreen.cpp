/*
 * Shows the progress of a scene load as a percentage text and a growing bar, refreshed in the
 * update pass.
 */
#include "tavo/scenes/LoadingScreen.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/scenes/SceneChanger.h"

namespace Tavo {

LoadingProgress::LoadingProgress() {
    UsePasses(Engine::FramePass::Update);
}

void LoadingProgress::Start() {
    // Fills in the text and bar at once, before the first update pass.
    Update();
}

void LoadingProgress::Update() {
    const SceneChanger* changer = KickStarter::sceneChanger();
    const float progress = changer ? changer->GetLoadingProgress() : 0.0f;
    // Rounded to the nearest whole percent: 0.994 shows 99 and 0.996 shows 100.
    const int percent = static_cast<int>(std::lround(progress * 100.0f));
    // Text and bar change only when the whole percent does, so the bar moves in steps.
    if (percent == shownPercent_)
        return;
    shownPercent_ = percent;
    if (auto* text = GetComponent<Engine::Text>())
        text->SetText(label + std::to_string(percent) + "%");
    if (Engine::SceneObject* fill = bar.Get()) {
        if (auto* rect = fill->GetComponent<Engine::RectTransform>())
            rect->anchorMax.x = progress;
    }
}

void LoadingProgress::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("label", label);
    v.Field("bar", bar);
}

}  // namespace Tavo
