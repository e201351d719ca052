#pragma once
// ArrowPrompt: up / down / left / right arrows on screen that the player chooses with direction
// input or a tap; each arrow runs an action list (a scene Cutscene, or an asset). Drawn by the
// main loop's interface pass while registered; the input manager hands it input while it is on
// (IArrowPrompt in tavo/kernel/services/DisplayServices.h).
//
//     {"type": "ArrowPrompt", "source": "InScene",
//      "leftArrow": {"isPresent": true, "linkedCutscene": "GoWest", "texture": "Art/ArrowLeft"}}
//
// TurnOn fades the arrows in (alpha +0.05 per physics step); choosing one fades it out while it
// grows (alpha -0.05, size +0.005 per step) and runs its list.

#include <array>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "tavo/actions/ActionEnums.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/kernel/services/DisplayServices.h"

namespace Tavo {

enum class ArrowPromptType : int { KeyOnly = 0, ClickOnly = 1, KeyAndClick = 2 };
enum class Tavo_Direction : int { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

struct Arrow {
    bool isPresent = false;
    Engine::Handle<Cutscene> linkedCutscene;
    Engine::AssetRef<ActionListAsset> linkedActionList;
    Engine::AssetRef<Engine::Texture> texture;
    Engine::Rect rect;  // screen fractions from the top-left, set while drawing

    void VisitFields(Engine::FieldVisitor& visitor);
};

class ArrowPrompt final : public Engine::Component, public IArrowPrompt {
public:
    static constexpr float kArrowSize = 0.05f;

    ActionListSource source = ActionListSource::InScene;
    ArrowPromptType arrowPromptType = ArrowPromptType::KeyAndClick;
    Arrow upArrow;
    Arrow downArrow;
    Arrow leftArrow;
    Arrow rightArrow;
    bool disableHotspots = true;
    float positionFactor = 1.0f;
    float scaleFactor = 1.0f;

    // --- Run state -------------------------------------------------------------------------------
    bool isOn = false;
    Tavo_Direction directionToAnimate = Tavo_Direction::None;
    float alpha = 0.0f;
    float arrowSize = kArrowSize;

    // Only with at least one arrow present.
    void TurnOn();
    void TurnOff();
    void DoUp() { Choose(Tavo_Direction::Up); }
    void DoDown() { Choose(Tavo_Direction::Down); }
    void DoLeft() { Choose(Tavo_Direction::Left); }
    void DoRight() { Choose(Tavo_Direction::Right); }
    void DrawArrows() override;
    bool IsActiveArrows() const override { return active_; }
    bool DisablesHotspots() const override { return disableHotspots; }
    bool ProcessDirectionInput(float x, float y, float threshold) override;
    bool ProcessClick(float x, float yFromTop) override;

    // The arrow's rectangle in screen fractions (centre-based layout, y from the top) at size s.
    Engine::Rect ArrowRect(Tavo_Direction direction, float s) const;
    Arrow* GetArrow(Tavo_Direction direction);

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void Choose(Tavo_Direction direction);
    void RunArrow(Arrow& arrow);

    bool active_ = false;
    bool fadingIn_ = false;
    bool fadingOut_ = false;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ArrowPromptType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::Tavo_Direction> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
