#pragma once
// MenuTimer: shows a progress 0..1 as a bar (Native: its width) or on a bound, non-interactable
// Slider. With "smoothingFactor" > 0 the shown value approaches the target at the rate
// 10 - 9.5 x factor per second; "doInvert" shows 1 - value.
//
//     {"type": "MenuTimer", "title": "Clock", "timerType": "QuickTimeEventRemaining", "linkedUiID": 108}
//
// Fields: "timerType" (Conversation 0, QuickTimeEventProgress 1, QuickTimeEventRemaining 2,
// LoadingProgress 3), "doInvert" (false), "smoothingFactor" (0), "timerColor" (the bar's colour).
// Default size 20 x 5, not clickable. The target comes from SetTarget: the conversation, quick-time
// event and scene-loading subsystems set it as they are completed.

#include "engine/ui/Slider.h"
#include "tavo/menus/MenuElement.h"

namespace Tavo {

enum class MenuTimerType : int {
    Conversation = 0,
    QuickTimeEventProgress = 1,
    QuickTimeEventRemaining = 2,
    LoadingProgress = 3
};

class MenuTimer final : public MenuElement {
public:
    MenuTimerType timerType = MenuTimerType::Conversation;
    bool doInvert = false;
    float smoothingFactor = 0.0f;
    Engine::Color timerColor = Engine::Color::White();

    MenuTimer();

    // The progress to show (clamped to 0..1).
    void SetTarget(float target);
    // The value shown now (after smoothing and inversion).
    float ShownValue() const;
    // Moves the shown value towards the target by `seconds` of real time.
    void Advance(float seconds);

    bool BindUI(Menu& menu, Engine::SceneObject& canvasRoot) override;
    void PreDisplay(Menu& menu) override;
    void OnMenuTurnOn(Menu& menu) override;
    void DrawNative(const Menu& menu, float opacity, float depth) const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    float target_ = 0.0f;
    float value_ = 0.0f;
    Engine::Handle<Engine::Slider> slider_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::MenuTimerType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
