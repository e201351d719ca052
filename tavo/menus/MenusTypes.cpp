/*
 * Tells the engine's type registry about the menu subsystem's classes, in one call to
 * RegisterMenusTypes. Each entry pairs a C++ class with a string name and a kind: component, asset
 * or menu element. Components and the asset also name their engine base class, while elements are
 * registered without one.
 */
#include "tavo/menus/MenusTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/menus/AutoCorrectUIDimensions.h"
#include "tavo/menus/MenuLink.h"
#include "tavo/menus/MenuManager.h"
#include "tavo/menus/MenuPreview.h"
#include "tavo/menus/MenuSystem.h"
#include "tavo/menus/MousewheelScrollingUI.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/menus/elements/MenuButton.h"
#include "tavo/menus/elements/MenuCrafting.h"
#include "tavo/menus/elements/MenuCycle.h"
#include "tavo/menus/elements/MenuDialogList.h"
#include "tavo/menus/elements/MenuDrag.h"
#include "tavo/menus/elements/MenuGraphic.h"
#include "tavo/menus/elements/MenuInput.h"
#include "tavo/menus/elements/MenuInteraction.h"
#include "tavo/menus/elements/MenuInventoryBox.h"
#include "tavo/menus/elements/MenuJournal.h"
#include "tavo/menus/elements/MenuLabel.h"
#include "tavo/menus/elements/MenuProfilesList.h"
#include "tavo/menus/elements/MenuSavesList.h"
#include "tavo/menus/elements/MenuSlider.h"
#include "tavo/menus/elements/MenuTimer.h"
#include "tavo/menus/elements/MenuToggle.h"

namespace Tavo {

// The list is written out by hand, so a class left out of it is not registered by this call. A new
// class needs its header included above and its own line here.
void RegisterMenusTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<PlayerMenus>("PlayerMenus", TypeKind::Component).Base<Engine::Component>();
    registry.Register<MenuSystem>("MenuSystem", TypeKind::Component).Base<Engine::Component>();
    registry.Register<MenuPreview>("MenuPreview", TypeKind::Component).Base<Engine::Component>();
    // The one asset in the list: its kind and its base both differ from the components around it,
    // and the two have to agree.
    registry.Register<MenuManager>("MenuManager", TypeKind::Asset).Base<Engine::Asset>();
    registry.Register<MenuLink>("MenuLink", TypeKind::Component).Base<Engine::Component>();
    registry.Register<MousewheelScrollingUI>("MousewheelScrollingUI", TypeKind::Component)
        .Base<Engine::Component>();
    registry.Register<AutoCorrectUIDimensions>("AutoCorrectUIDimensions", TypeKind::Component)
        .Base<Engine::Component>();
    // Menu elements, one kind per file under elements/.
    registry.Register<MenuButton>("MenuButton", TypeKind::MenuElement);
    // From here on the entries share the MenuElement kind and chain no Base call. The registered
    // string repeats the class name exactly, so renaming a class means deciding whether its string
    // changes too, as anything that looks the type up by the old name would no longer match.
    registry.Register<MenuLabel>("MenuLabel", TypeKind::MenuElement);
    registry.Register<MenuInput>("MenuInput", TypeKind::MenuElement);
    registry.Register<MenuInventoryBox>("MenuInventoryBox", TypeKind::MenuElement);
    registry.Register<MenuToggle>("MenuToggle", TypeKind::MenuElement);
    registry.Register<MenuSlider>("MenuSlider", TypeKind::MenuElement);
    registry.Register<MenuTimer>("MenuTimer", TypeKind::MenuElement);
    registry.Register<MenuGraphic>("MenuGraphic", TypeKind::MenuElement);
    registry.Register<MenuCycle>("MenuCycle", TypeKind::MenuElement);
    registry.Register<MenuJournal>("MenuJournal", TypeKind::MenuElement);
    registry.Register<MenuDialogList>("MenuDialogList", TypeKind::MenuElement);
    registry.Register<MenuSavesList>("MenuSavesList", TypeKind::MenuElement);
    registry.Register<MenuProfilesList>("MenuProfilesList", TypeKind::MenuElement);
    registry.Register<MenuCrafting>("MenuCrafting", TypeKind::MenuElement);
    registry.Register<MenuInteraction>("MenuInteraction", TypeKind::MenuElement);
    registry.Register<MenuDrag>("MenuDrag", TypeKind::MenuElement);
}

}  // namespace Tavo
