#pragma once
// MenuElement: the base of every element of a menu (buttons, labels, inventory boxes, ...). An
// element is a record inside its menu, read from the menu manager's data:
//
//     {"type": "MenuButton", "ID": 0, "title": "Resume", "linkedUiID": 12, ...}
//
// Fields: "ID" (int, default 0), "title" (the name it is found by), "isVisible" (default true),
// "isClickable" (default true), "linkedUiID" (the constant ID of the bound object below the menu's
// canvas, 0 for none), "lineID" (translation line, -1), "label" ... (per kind), "slotSize"
// (percent of the menu, Native menus), "orientation", "gridWidth", "slotSpacing", "fontScaleFactor"
// (default 1; the label height in percent of the screen height is 2 x this), "fontColor",
// "fontHighlightColor", "backgroundColor" (the slot fill of a Native menu; transparent by default),
// "clickSound" (resource name, not played yet: there is no audio source to play it on).
//
// Elements live as long as their menu; the menu owns them. They are bound to the canvas of a
// user-interface menu when it is built and unbound before it goes.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/reflect/Reflectable.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "tavo/kernel/EventTypes.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/menus/MenuEnums.h"

namespace Tavo {

class Menu;

class MenuElement : public Engine::Reflectable {
public:
    int ID = 0;
    std::string title;
    bool isClickable = true;
    int linkedUiID = 0;
    int lineID = -1;
    Engine::Vector2 slotSize{10.0f, 5.0f};
    ElementOrientation orientation = ElementOrientation::Vertical;
    int gridWidth = 3;
    float slotSpacing = 0.0f;
    float fontScaleFactor = 1.0f;
    Engine::Color fontColor = Engine::Color::White();
    Engine::Color fontHighlightColor = Engine::Color::White();
    Engine::Color backgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::string clickSound;
    // Scroll offset of slot lists.
    int offset = 0;
    // Where a drag element moved it inside its Native menu, in pixels (run state, not saved).
    Engine::Vector2 dragOffset;

    ~MenuElement() override = default;

    // The decimal ID, as written in saved data.
    std::string IdString() const { return std::to_string(ID); }

    bool IsVisible() const { return isVisible_; }
    // A change raises OnMenuElementShow / OnMenuElementHide and shows or hides the bound object;
    // setting the current value does nothing. Callers recalculate the menu when layout must follow.
    void SetVisible(bool visible);
    // The authored visibility, before any change at run time.
    bool IsVisibleByDefault() const { return isVisibleDefault_; }

    Menu* GetParentMenu() const { return parentMenu_; }

    // Called once when the menu is built.
    virtual void Initialise(Menu& menu);
    // Binds the element to its object below `canvasRoot`; false (with an error naming the menu and
    // element) when a linkedUiID is set and no object below the canvas carries it.
    virtual bool BindUI(Menu& menu, Engine::SceneObject& canvasRoot);
    // Lets go of the bound object (subscriptions are removed); safe to call twice.
    virtual void UnbindUI();
    // The constant IDs of the bound slot objects of a list element ("uiSlots"); nullptr for single
    // elements.
    virtual const std::vector<int>* UiSlotIds() const { return nullptr; }
    // The number of slots (1 for single elements, the shown entries for lists).
    virtual int GetNumSlots() const { return 1; }
    // What a click on `slot` does; the base plays the click sound and raises OnMenuElementClick.
    virtual void ProcessClick(Menu& menu, int slot, MouseState mouseState);
    // The entry of bound user-interface controls: the player input's pending click is cleared
    // (the tap belongs to the menu, not the scene), then ProcessClick.
    void ProcessClickUI(Menu& menu, int slot, MouseState mouseState);
    // Each frame while the menu is on: labels, values and slots are brought up to date.
    virtual void PreDisplay(Menu& menu) { (void)menu; }
    // The text of a slot, in the current language.
    virtual std::string GetLabel(int slot, int languageNumber) const;
    // Every element's turn-on step (a timer forgets its smoothed value, ...).
    virtual void OnMenuTurnOn(Menu& menu) { (void)menu; }
    // Scrolls a slot list; false when it cannot move that way.
    virtual bool CanBeShifted(Tavo_ShiftInventory direction) const {
        (void)direction;
        return false;
    }
    virtual void Shift(Tavo_ShiftInventory direction, int amount) {
        (void)direction;
        (void)amount;
    }
    // The object keyboard and controller selection lands on for a slot: the bound object, or a
    // list's slot object; nullptr when unbound.
    virtual Engine::SceneObject* GetObjectToSelect(int slot) const {
        (void)slot;
        return LinkedObject();
    }
    // Sets whether the bound control takes clicks.
    virtual void SetUIInteractableState(bool state);

    // The bound object; nullptr when unbound or gone.
    Engine::SceneObject* LinkedObject() const { return linkedObject_.Get(); }

    // Places the element inside a Native menu (the menu lays its elements out each recalculation).
    void SetNativeRect(const Engine::Rect& rect) { nativeRect_ = rect; }
    const Engine::Rect& GetNativeRect() const { return nativeRect_; }
    // The rectangle of one slot inside a Native menu: the element's rectangle split evenly among
    // its slots along its orientation (from the top, or the left).
    Engine::Rect NativeSlotRect(int slot) const;
    // Draws the element of a Native menu (opacity 0..1; depth lower on top).
    virtual void DrawNative(const Menu& menu, float opacity, float depth) const;
    // The size the element asks for inside a Native menu, in pixels.
    virtual Engine::Vector2 NativeSize(float screenWidth, float screenHeight) const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    void OnAfterLoad() override { isVisibleDefault_ = isVisible_; }

protected:
    // Finds the object below canvasRoot whose ConstantID is linkedUiID (inactive ones included).
    static Engine::SceneObject* FindLinkedObject(Engine::SceneObject& canvasRoot, int constantId);
    // Logs the missing bound object of this element.
    void ReportMissingLinkedObject(const Menu& menu, const char* what) const;
    // Pixel height of labels in a Native menu.
    float NativeFontSize(float screenHeight) const { return 0.02f * fontScaleFactor * screenHeight * 2.0f; }

    Engine::Handle<Engine::SceneObject> linkedObject_;

private:
    bool isVisible_ = true;
    bool isVisibleDefault_ = true;
    Menu* parentMenu_ = nullptr;
    Engine::Rect nativeRect_;
};

}  // namespace Tavo
