#pragma once
// Menu: one screen of the game, a named list of elements, authored in the menu manager and copied
// at start by PlayerMenus. It is drawn by the framework (Native, through the immediate pass) or
// bound to a user-interface canvas: made from a template (UiTemplate, "canvasTemplate" names the
// template resource) or placed in the scene (UiInScene, "canvasID" is the canvas object's
// constant ID).
//
// A menu is off, fading in, on or fading out. transitionProgress runs 0 (hidden) .. 1 (shown) in
// fadeSpeed seconds of real time (0: at once). Locked menus never show; a locked menu still
// finishes a fade-out. A menu whose appear type pauses and that has pauseWhenEnabled puts the
// game into the Paused state while it is enabled (see PlayerMenus::ArePauseMenusOn).
//
// The fields, their defaults and the appear-type rules are listed in docs/menus.md.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/reflect/Reflectable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/kernel/GameState.h"
#include "tavo/kernel/services/MenuServices.h"
#include "tavo/menus/MenuElement.h"
#include "tavo/menus/MenuEnums.h"
#include "tavo/speech/Dialog.h"

namespace Engine {
class Animator;
class CanvasGroup;
}  // namespace Engine

namespace Tavo {

class Hotspot;
class InvItem;

enum class MenuPositionType : int {
    Centred = 0,
    Aligned = 1,
    Manual = 2,
    FollowCursor = 3,
    AppearAtCursorAndFreeze = 4,
    OnHotspot = 5,
    AboveSpeakingCharacter = 6,
    AbovePlayer = 7
};
enum class UIPositionType : int {
    Manual = 0,
    FollowCursor = 1,
    AppearAtCursorAndFreeze = 2,
    OnHotspot = 3,
    AboveSpeakingCharacter = 4,
    AbovePlayer = 5
};
enum class MenuSizeType : int { Automatic = 0, Manual = 1, AbsolutePixels = 2 };

class Menu final : public Engine::Reflectable, public IMenu {
public:
    // --- Identity --------------------------------------------------------------------------------
    int id = 0;
    std::string title;

    // --- Source ----------------------------------------------------------------------------------
    MenuSource menuSource = MenuSource::Native;
    std::string canvasTemplate;  // UiTemplate: the template resource of the canvas
    int canvasID = 0;            // UiInScene: the constant ID of the canvas object
    UITransition uiTransitionType = UITransition::None;
    // Where a canvas menu goes (the canvas's contents are moved); Manual leaves it alone.
    UIPositionType uiPositionType = UIPositionType::Manual;

    // --- Behaviour -------------------------------------------------------------------------------
    AppearType appearType = AppearType::Manual;
    bool isLocked = false;
    std::string toggleKey;
    bool ignoreMouseClicks = false;
    bool pauseWhenEnabled = false;
    bool showWhenPaused = false;
    bool canClickInCutscene = false;
    bool enabledOnStart = false;
    Engine::AssetRef<ActionListAsset> actionListOnTurnOn;
    Engine::AssetRef<ActionListAsset> actionListOnTurnOff;
    bool hideDuringSaveScreenshots = true;
    // Keyboard and controller control: on turning on, the element titled firstSelectedElement, or
    // with autoSelectFirstVisibleElement the first visible clickable one, is selected.
    bool autoSelectFirstVisibleElement = false;
    std::string firstSelectedElement;

    // --- Speech menus (WhenSpeechPlays) ----------------------------------------------------------
    // Which lines the menu shows: by kind of speaker, blocking or background, and (for the
    // Specific kinds) the speakers' names separated by ";".
    SpeechMenuType speechMenuType = SpeechMenuType::All;
    SpeechMenuLimit speechMenuLimit = SpeechMenuLimit::All;
    std::string limitToCharacters;
    // Shown even with the subtitles option off.
    bool forceSubtitles = false;
    // A copy of the menu is made for every line (each with its own canvas), so lines spoken at the
    // same time each have a subtitle.
    bool oneMenuPerSpeech = false;
    // Set on a per-line copy (run state, not authored).
    bool isDuplicate = false;

    // --- Layout of Native menus (percent of the screen) -----------------------------------------
    // The moving positions (FollowCursor .. AbovePlayer) are offset by manualPosition - 50 percent.
    MenuPositionType positionType = MenuPositionType::Centred;
    Engine::Vector2 manualPosition{50.0f, 50.0f};
    // A moving menu is kept inside the screen.
    bool fitWithinScreen = true;
    MenuSizeType sizeType = MenuSizeType::Automatic;
    Engine::Vector2 manualSize{30.0f, 30.0f};
    ElementOrientation orientation = ElementOrientation::Vertical;
    float spacing = 1.0f;
    Engine::Color backgroundColor{0.0f, 0.0f, 0.0f, 0.6f};

    // --- Transition ------------------------------------------------------------------------------
    MenuTransition transitionType = MenuTransition::Fade;
    PanDirection panDirection = PanDirection::Up;
    PanMovement panMovement = PanMovement::Linear;
    Engine::AnimationCurve timeCurve;
    float panDistance = 0.5f;
    float fadeSpeed = 0.0f;
    TextAnchor zoomAnchor = TextAnchor::MiddleCenter;

    // --- Elements --------------------------------------------------------------------------------
    std::vector<std::unique_ptr<MenuElement>> elements;

    Menu();
    ~Menu() override;
    Menu(Menu&&) noexcept = default;
    Menu& operator=(Menu&&) noexcept = default;

    // A fresh copy of the authored fields (run state and canvas are not copied); asset references
    // stay bound.
    std::unique_ptr<Menu> CopyAuthored() const;

    std::string IdString() const { return std::to_string(id); }

    // --- IMenu -----------------------------------------------------------------------------------
    const std::string& GetTitle() const override { return title; }
    // Lays the visible elements out (Native) and refreshes the visible list.
    void Recalculate() override;
    // False when the menu was already on. Locked menus accept the call but do not show.
    void TurnOn(bool doFade) override { (void)TurnOnMenu(doFade); }
    void TurnOff(bool doFade) override { (void)TurnOffMenu(doFade); }
    bool TurnOnMenu(bool doFade);
    bool TurnOffMenu(bool doFade);
    // Off at once, running the turn-off list unless ignored (and unless already fading out).
    void ForceOff(bool ignoreActionList);

    // --- State queries ---------------------------------------------------------------------------
    bool IsOn() const override { return !isLocked && isEnabled_ && !isFading_; }
    bool IsTurnedOn() const override { return !isLocked && isEnabled_ && !IsFadingOut(); }
    bool IsOff() const { return isLocked || !isEnabled_; }
    bool IsVisible() const { return isEnabled_ && transitionProgress_ >= 1.0f; }
    bool IsEnabled() const;
    bool IsFading() const { return isFading_; }
    bool IsFadingOut() const { return isFading_ && fadeType_ == FadeType::fadeOut; }
    bool CanPause() const { return IsPausingAppearType(appearType); }
    bool IsBlocking() const { return pauseWhenEnabled && CanPause(); }
    bool IsManualControlled() const { return IsManualControlledAppearType(appearType); }
    bool IsCanvasMenu() const { return menuSource != MenuSource::Native; }
    // Takes clicks in the current game state.
    bool IsClickable() const;
    float TransitionProgress() const { return transitionProgress_; }
    GameState GameStateWhenTurnedOn() const { return gameStateWhenTurnedOn_; }

    // --- Speech ----------------------------------------------------------------------------------
    // The line this menu shows (a per-line copy's own line); nullptr when none. The dialog manager
    // owns it: PlayerMenus forgets it before it is removed, and reads it only while it still lives.
    Speech* GetSpeech() const { return speech_; }
    void SetSpeech(Speech* speech) { speech_ = speech; }
    // The line may show in this menu (its kind, blocking or background, and speaker fit).
    bool CanShowSpeech(const Speech& speech) const;
    // An authored menu that shows nothing itself: a copy of it is made for each line.
    bool IsCopiedPerSpeech() const {
        return appearType == AppearType::WhenSpeechPlays && oneMenuPerSpeech && !isDuplicate;
    }

    // --- Interaction menus (OnInteraction) -------------------------------------------------------
    // The hotspot or item the menu offers interactions for (set by PlayerMenus); none when off.
    Hotspot* ForHotspot() const;
    const std::shared_ptr<InvItem>& ForItem() const { return forItem_; }
    void SetInteractionTarget(Hotspot* hotspot, std::shared_ptr<InvItem> item);

    // --- Elements --------------------------------------------------------------------------------
    // The first element titled exactly `name`; nullptr when none.
    MenuElement* GetElementWithName(const std::string& name) const;
    const std::vector<MenuElement*>& VisibleElements() const { return visibleElements_; }
    // Selects the named element's slot for keyboard and controller (its bound control for canvas
    // menus, the highlighted slot for Native ones); false when the element or its object is missing.
    bool Select(const std::string& elementName, int slot);
    bool Select(MenuElement& element, int slot);
    // Selects firstSelectedElement, or with autoSelectFirstVisibleElement the first visible
    // clickable element; false when there is none.
    bool SelectFirstElement();
    // The element and slot selected for keyboard and controller in a Native menu; nullptr for none.
    MenuElement* SelectedElement() const { return selectedElement_; }
    int SelectedSlot() const { return selectedSlot_; }
    void ClearSelection() {
        selectedElement_ = nullptr;
        selectedSlot_ = 0;
    }
    // Moves a Native menu's selection by `steps` slots over its visible clickable elements, wrapping.
    void MoveSelection(int steps);

    // --- Building (PlayerMenus) ------------------------------------------------------------------
    // Builds the canvas of a user-interface menu (from the template, or found in the active scene)
    // and binds the elements. False, with an error naming the menu (and element), when the canvas
    // or a bound object is missing; the menu then stays off.
    bool BuildCanvas();
    // A per-line copy of a scene-canvas menu: its own canvas, a copy of `source` (the authored
    // menu's scene canvas) next to it; destroyed with the copy.
    bool BuildCanvasAsCopyOf(const Engine::SceneObject& source);
    // Destroys a canvas made from a template; a scene canvas is only let go of.
    void ReleaseCanvas();
    // Shows (progress 1) a Manual menu enabled on start that is not locked, or one whose appear type
    // wants it on now (showNow); hides every other.
    void Initialise(bool showNow);
    // After a scene change: a scene canvas that is gone is let go of and looked for in the new
    // scene; true when it was found (the menu is then to be initialised again).
    bool NeedsSceneCanvas();
    // False when the menu could not be built (it then never turns on).
    bool IsUsable() const { return usable_; }
    Engine::SceneObject* CanvasObject() const { return canvasObject_.Get(); }

    // --- Per frame (PlayerMenus) ------------------------------------------------------------------
    // Advances a fade (real time) and applies the transition.
    void HandleTransition();
    // Moves a menu with a moving position to its target (see MenuPlacement.h); on turning on, an
    // AppearAtCursorAndFreeze menu goes to the pointer and stays. Nothing for static positions.
    void UpdatePlacement(Engine::Vector2 pointer, bool turningOn);
    // Elements' per-frame work while enabled.
    void UpdateElements();
    // The screen rectangle (pixels from the bottom-left) of a Native menu, offset by pan and zoom.
    Engine::Rect GetRect() const { return rect_; }
    // The pointer is inside the menu: for Native menus the point is inside its rectangle; for
    // canvas menus the topmost user-interface object under the pointer (uiHit, nullptr for none)
    // lies below its canvas.
    bool IsPointerOver(const Engine::Vector2& screenPoint, const Engine::SceneObject* uiHit) const;
    // Draws a Native menu (nothing for user-interface menus, which their canvas draws).
    void DrawNative(float depth) const;
    // The opacity a Native menu is drawn with.
    float NativeOpacity() const;
    Engine::Vector2 PanOffset() const { return panOffset_; }
    // Moves a menu (or one of its elements) by a pointer drag, kept inside `area` (pixels from the
    // bottom-left). A canvas menu moves its canvas's contents; a canvas element its bound object.
    void DragBy(Engine::Vector2 delta, const Engine::Rect& area);
    void DragElementBy(MenuElement& element, Engine::Vector2 delta, const Engine::Rect& area);
    Engine::Vector2 DragOffset() const { return dragOffset_; }
    float ZoomAmount() const { return zoomAmount_; }
    // Turns off when hidden during save screenshots.
    void PreScreenshotBackup();
    void PostScreenshotBackup();

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void CloseViewedDocument();
    // The fade amount f of the current progress (1 hidden .. 0 shown).
    float FadeAmount() const;
    void ApplyTransition();
    bool BindCanvas(Engine::SceneObject& canvas);
    void ApplyCustomAnimation();
    void ShowUI(bool show);
    void Disable();
    void RunList(const Engine::AssetRef<ActionListAsset>& list) const;
    void LayOutNative();
    void PlaceCanvasPanel(Engine::Vector2 target, bool above);
    // A canvas menu's contents (the canvas's active children): their screen rectangle around them
    // all (empty without any), and moving them all by a screen delta.
    std::optional<Engine::Rect> CanvasContentScreenRect() const;
    void ShiftCanvasContent(Engine::Vector2 delta);

    bool isEnabled_ = false;
    bool isFading_ = false;
    FadeType fadeType_ = FadeType::fadeIn;
    float transitionProgress_ = 0.0f;
    double fadeStartTime_ = 0.0;
    Engine::Vector2 panOffset_;
    Engine::Vector2 dragOffset_;
    std::optional<Engine::Vector2> placedAt_;  // a moving Native menu's target point (pixels)
    bool placedAbove_ = false;
    float zoomAmount_ = 1.0f;
    GameState gameStateWhenTurnedOn_ = GameState::Normal;
    Engine::Rect rect_;
    std::vector<MenuElement*> visibleElements_;
    bool usable_ = true;

    Engine::Handle<Engine::SceneObject> canvasObject_;
    Engine::Handle<Engine::CanvasGroup> canvasGroup_;
    Engine::Handle<Engine::Animator> animator_;
    bool ownsCanvas_ = false;
    bool hiddenForScreenshot_ = false;
    Speech* speech_ = nullptr;
    MenuElement* selectedElement_ = nullptr;
    int selectedSlot_ = 0;
    Engine::Handle<Hotspot> forHotspot_;
    std::shared_ptr<InvItem> forItem_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::MenuPositionType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::UIPositionType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::MenuSizeType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
