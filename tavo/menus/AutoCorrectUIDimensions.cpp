/*
 * Fits one rectangle and the canvas scale to the playable part of the screen. Awake stores the
 * scaler and its starting resolution, which Correct reads later, so Awake has to come first.
 * Correct is reached in two ways: Update runs it once after an enable, and the screen area event
 * runs it while the component is enabled. Each run starts from the stored resolution and the
 * anchor fields, not from its last result, so repeated corrections don't add up.
 */
#include "tavo/menus/AutoCorrectUIDimensions.h"

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoScreen.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"

namespace Tavo {

AutoCorrectUIDimensions::AutoCorrectUIDimensions() {
    UsePasses(Engine::FramePass::Update);
}

void AutoCorrectUIDimensions::Awake() {
    scaler_ = GetSceneObject().GetComponent<Engine::CanvasScaler>();
    if (Engine::CanvasScaler* scaler = scaler_.Get()) {
        referenceResolution_ = scaler->referenceResolution;
    } else {
        Engine::Log::Error(
            "AutoCorrectUIDimensions on '" + GetSceneObject().GetName() +
            "' has no CanvasScaler to correct: the component belongs on the root canvas object.");
    }
}

void AutoCorrectUIDimensions::OnEnable() {
    correctOnFrame_ = Engine::Time::FrameCount() + 1;
    EventManager::OnUpdatePlayableScreenArea.Subscribe(this, &AutoCorrectUIDimensions::Correct);
}

void AutoCorrectUIDimensions::OnDisable() {
    EventManager::OnUpdatePlayableScreenArea.Unsubscribe(this, &AutoCorrectUIDimensions::Correct);
}

void AutoCorrectUIDimensions::Update() {
    // A value of -1 means nothing is pending; resetting it before the call makes this a single
    // correction per enable.
    if (correctOnFrame_ >= 0 && Engine::Time::FrameCount() >= correctOnFrame_) {
        correctOnFrame_ = -1;
        Correct();
    }
}

Engine::RectTransform* AutoCorrectUIDimensions::ControlledRect() {
    if (Engine::RectTransform* chosen = transformToControl.Get())
        return chosen;
    if (const PlayerMenus* menus = KickStarter::playerMenus()) {
        // Menus whose canvas is absent or has no children are passed over. The first one with a
        // child decides the result, even if that child has no RectTransform and null is returned.
        for (Menu* menu : menus->GetMenusUsingCanvas(GetSceneObject())) {
            Engine::SceneObject* canvas = menu->CanvasObject();
            if (canvas && canvas->GetChildCount() > 0)
                return canvas->GetChild(0)->GetComponent<Engine::RectTransform>();
        }
    }
    return nullptr;
}

void AutoCorrectUIDimensions::Correct() {
    const auto width = static_cast<float>(TavoScreen::width());
    const auto height = static_cast<float>(TavoScreen::height());
    const Engine::Rect area = TavoScreen::safeArea();
    // A minimised window (or an empty area) has nothing to fit into.
    if (width <= 0.0f || height <= 0.0f || area.width <= 0.0f || area.height <= 0.0f)
        return;
    if (Engine::RectTransform* rect = ControlledRect()) {
        const auto inArea = [&](Engine::Vector2 anchor) {
            // Maps a fraction of the playable area to a fraction of the screen: with a width of
            // 2000 and an area from x 200, 1600 wide, anchor 0 becomes 0.1 and anchor 1 becomes
            // 0.9.
            return Engine::Vector2((area.x + anchor.x * area.width) / width,
                                   (area.y + anchor.y * area.height) / height);
        };
        rect->anchorMin = inArea(minAnchorPoint);
        rect->anchorMax = inArea(maxAnchorPoint);
    } else if (!warnedNothingToControl_) {
        warnedNothingToControl_ = true;
        Engine::Log::Warning(
            "Cannot find which Transform to reposition with the AutoCorrectUIDimensions component - either "
            "assign the Transform To Control field, or link the Canvas to a Menu.");
    }
    if (Engine::CanvasScaler* scaler = scaler_.Get(); scaler && updateCanvasScaler) {
        // A smaller area raises the reference resolution: 1920 with an area covering 0.8 of the
        // width becomes 2400.
        scaler->referenceResolution = {referenceResolution_.x / (area.width / width),
                                       referenceResolution_.y / (area.height / height)};
    }
}

void AutoCorrectUIDimensions::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("transformToControl", transformToControl);
    v.Field("minAnchorPoint", minAnchorPoint);
    v.Field("maxAnchorPoint", maxAnchorPoint);
    v.Field("updateCanvasScaler", updateCanvasScaler);
}

}  // namespace Tavo
