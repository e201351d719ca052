#pragma once
// PlayerMenus: the runtime owner of the menus, a game-wide service on the persistent engine
// object. At start it copies every menu of the menu manager (building the canvases of
// user-interface menus), and each frame (from the main loop) applies the appear types, advances
// transitions and updates the elements. It keeps the pause record the main loop reads to enter and
// leave the Paused state, the manual save lock and the four saved menu texts.
//
// Touch-first: a tap that a menu takes (a bound control's click, or a hit on a Native menu's
// element) is marked for the frame, and the player input's pending click is cleared before the
// scene's interaction runs, so the scene never sees it. IsMouseOverMenu tells the scene whether the
// pointer is over a menu that takes clicks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "tavo/kernel/services/MenuServices.h"
#include "tavo/menus/MenuAppearRules.h"
#include "tavo/speech/Dialog.h"

namespace Tavo {

class Menu;
class MenuElement;
class MenuInput;
class MenuManager;
class Hotspot;
class InvItem;
struct MainData;

class PlayerMenus final : public Engine::Component,
                          public IPlayerMenus,
                          public IManualSaveLock,
                          public ISpeechSubtitles,
                          public IInteractionMenus {
public:
    // Real time of the last pause.
    double timeOfLastPause = 0.0;
    // Saving is locked by hand (the manage-systems Action); not saved.
    bool lockSave = false;
    // Opacity of the pause background, moving 0.1 per update towards 1 while paused.
    float pauseAlpha = 0.0f;

    PlayerMenus();
    ~PlayerMenus() override;

    // --- Building --------------------------------------------------------------------------------
    void OnInitPersistentEngine() override;
    // Copies the menus of `manager` (nullptr: no menus), in order, building their canvases.
    void RebuildMenus(const MenuManager* manager);
    // Every menu; with includeDuplicatesAndCustom the custom ones follow.
    std::vector<IMenu*> GetMenus(bool includeDuplicatesAndCustom) override;
    const std::vector<std::unique_ptr<Menu>>& Menus() const { return menus_; }
    bool AreMenusBuilt() const { return built_; }

    // --- Lookup ----------------------------------------------------------------------------------
    // The first menu titled `menuName` (text tokens replaced) of the running menu system; nullptr,
    // with the warning "Couldn't find menu with the name '<name>'", when none (or with an error
    // when the menus are not built yet).
    static Menu* MenuWithName(const std::string& menuName);
    // The first element titled `elementName` in the menus titled `menuName`; nullptr with a
    // warning when none.
    static MenuElement* GetElementWithName(const std::string& menuName, const std::string& elementName);
    // The same without the warnings (for code that tests presence).
    Menu* FindMenu(const std::string& menuName) const;
    // MenuWithName, as the kernel's interface asks.
    IMenu* GetMenuWithName(const std::string& menuName) override;

    // The menus (copies and custom ones included) whose canvas is `canvas` or one above it.
    std::vector<Menu*> GetMenusUsingCanvas(const Engine::SceneObject& canvas) const;

    // --- Per frame -------------------------------------------------------------------------------
    void UpdateLoadingMenus() override;
    // Clicks on Native menus, and the touch-first rule for this frame's tap.
    void CheckForInput() override;
    void UpdateAllMenus() override;
    void DrawMenus() override;
    void DrawLoadingMenus() override;

    // --- Pause -----------------------------------------------------------------------------------
    bool ArePauseMenusOn(const IMenu* excludingMenu) const override;
    void StampTimeOfLastPause() override;
    double TimeOfLastPause() const override { return timeOfLastPause; }
    // Recomputes whether a blocking menu is enabled or fading (stamping timeOfLastPause when it
    // becomes true).
    void UpdatePauseRecord();

    // --- Control ---------------------------------------------------------------------------------
    // Forces off every enabled menu (only the blocking ones with onlyPausing), without their
    // turn-off lists.
    void ForceOffAllMenus(bool onlyPausing);
    // Turns the visible menus off and `menu` on once they have faded out.
    void CrossFade(Menu* menu);
    // A menu finished fading out (a pending cross-fade continues).
    void OnMenuFadedOut(Menu& menu);
    void RecalculateAll();
    // Recalculates every menu holding an inventory box.
    void ResetInventoryBoxes();
    void RegisterCustomMenu(std::unique_ptr<Menu> menu);
    // Returns the menu (the caller may drop it); nullptr, with a warning, when not registered.
    std::unique_ptr<Menu> UnregisterCustomMenu(Menu* menu);
    void PreScreenshotBackup();
    void PostScreenshotBackup();

    // --- Touch-first -----------------------------------------------------------------------------
    // Marks this frame's tap as taken by a menu: the scene's interaction will not see it.
    void TakeThisFramesClick();
    bool WasClickTakenThisFrame() const;
    // The pointer is over a visible, unlocked menu that does not ignore clicks.
    bool IsMouseOverMenu() const override { return isMouseOverMenu_; }
    Menu* MouseOverMenu() const { return mouseOverMenu_; }

    // --- Subtitle menus per speech -----------------------------------------------------------------
    // A line started: every WhenSpeechPlays menu with oneMenuPerSpeech that may show it (and whose
    // subtitles are allowed) gets a copy for it, with its own canvas, turned on with its transition.
    void AssignSpeechToMenu(Speech* speech) override;
    // The copies showing the line forget it; they turn off and are destroyed by the per-frame
    // update once off (not while paused).
    void RemoveSpeechFromMenu(Speech* speech) override;
    void ForceOffSubtitles() override { ForceOffSubtitles(SpeechMenuLimit::All); }
    // Forces off every enabled WhenSpeechPlays menu and copy: all of them with All, or when it
    // shows no line; with BlockingOnly those showing a blocking line, with BackgroundOnly those
    // showing a background line.
    void ForceOffSubtitles(SpeechMenuLimit limit);
    // The menus and copies that show the line (none for nullptr).
    std::vector<Menu*> GetMenusAssignedToSpeech(const Speech* speech) const;
    const std::vector<std::unique_ptr<Menu>>& DupSpeechMenus() const { return dupSpeechMenus_; }
    // Every dialogue list of every menu (copies and custom menus included) reads its options again.
    void RefreshDialogueOptions();

    // --- Interaction menus -----------------------------------------------------------------------
    // Turns on every unlocked OnInteraction menu for the hotspot (or item), each showing only the
    // interaction icons it has interactions for.
    void EnableInteractionMenus(Hotspot* hotspot) override;
    void EnableInteractionMenus(const std::shared_ptr<InvItem>& item);
    void CloseInteractionMenus() override;
    bool IsInteractionMenuOn() const override;
    void CycleInteractions(int direction) override;

    // --- Keyboard and controller ---------------------------------------------------------------
    // Menus are driven by keys or a controller now: while paused (the menu manager's
    // keyboardControlWhenPaused), while a conversation shows its options
    // (keyboardControlWhenDialogOptions), or in gameplay when the player input allows it.
    // aboutToPause: judged as if paused (a pausing menu turning on pauses the game at the end of
    // the frame).
    bool CanKeyboardControlMenus(bool aboutToPause = false) const;

    // --- Input boxes -----------------------------------------------------------------------------
    MenuInput* SelectedInputBox() const { return selectedInputBox_; }
    void SelectInputBox(MenuInput* input) { selectedInputBox_ = input; }
    void DeselectInputBoxOf(const Menu& menu);

    // --- Saving ----------------------------------------------------------------------------------
    // The manual save lock; whether saving is allowed at all is asked of IsSavingLocked
    // (tavo/kernel/SavingLock.h).
    void SetLockSave(bool state) override { lockSave = state; }
    bool IsSaveManuallyLocked() const override { return lockSave; }
    void SaveMainData(MainData& mainData) const;
    void LoadMainData(const MainData& mainData);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInitialiseScene();
    MenuAppearContext AppearContextNow() const;
    void UpdateMenu(Menu& menu, MenuAppearContext context);
    void InitialiseMenu(Menu& menu) const;
    void ClickNativeMenus();
    void UpdateDupSpeechMenus(MenuAppearContext context);
    void ForgetMenu(const Menu* menu);
    void OpenInteractionMenus(Hotspot* hotspot, const std::shared_ptr<InvItem>& item);
    // A tap outside an open interaction menu closes it, when the settings allow.
    void CloseInteractionMenusOnTapOutside();
    // Moves the selection of the front Native menu by the menu manager's axes (once per push) and
    // clicks the selected slot on "Submit".
    void HandleDirectNavigation();
    std::vector<Menu*> AllMenus() const;

    std::vector<std::unique_ptr<Menu>> menus_;
    std::vector<std::unique_ptr<Menu>> dupSpeechMenus_;
    std::vector<std::unique_ptr<Menu>> customMenus_;
    bool built_ = false;
    bool areAnyPauseMenusOn_ = false;
    bool isMouseOverMenu_ = false;
    Menu* mouseOverMenu_ = nullptr;
    Menu* lastMouseOverMenu_ = nullptr;
    Menu* crossFadeTo_ = nullptr;
    Menu* crossFadeFrom_ = nullptr;
    MenuInput* selectedInputBox_ = nullptr;
    std::int64_t clickTakenFrame_ = -1;
    std::int64_t lastUpdateFrame_ = -1;
    bool firstUpdateOfFrame_ = true;
    bool navigationAxisArmed_ = true;
};

}  // namespace Tavo
