/*
 * Enters the managers, assets and list components of the action system in the type registry under
 * fixed names, each with its base type, and then hands the registry on to the action library for
 * its own types.
 */
#include "tavo/actions/ActionsTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/ActionListStarter.h"
#include "tavo/actions/ActionsManager.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/actions/Tavo_Trigger.h"
#include "tavo/actions/library/ActionsLibraryTypes.h"

namespace Tavo {

// The quoted names are the ones content uses in its "type" entries, so changing one stops existing
// content from finding its type, even when the C++ class keeps its name.
void RegisterActionsTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<ActionListManager>("ActionListManager", TypeKind::Component).Base<Engine::Component>();
    registry.Register<ActionListAssetManager>("ActionListAssetManager", TypeKind::Component)
        .Base<Engine::Component>();
    registry.Register<ActionsManager>("ActionsManager", TypeKind::Asset).Base<Engine::Asset>();
    registry.Register<ActionListAsset>("ActionListAsset", TypeKind::Asset).Base<Engine::Asset>();

    // The cast picks the form of Interact that takes no arguments and returns nothing, so the
    // choice stays definite when the name is overloaded.
    registry.Register<ActionList>("ActionList", TypeKind::Component).Base<Engine::Component>().Method("Interact", static_cast<void (ActionList::*)()>(&ActionList::Interact));
    // This kind and the four after it name ActionList as their base, not Component, which records
    // them as lists too.
    registry.Register<Cutscene>("Cutscene", TypeKind::Component).Base<ActionList>();
    registry.Register<Interaction>("Interaction", TypeKind::Component).Base<ActionList>();
    registry.Register<DialogueOption>("DialogueOption", TypeKind::Component).Base<ActionList>();
    registry.Register<RuntimeActionList>("RuntimeActionList", TypeKind::Component).Base<ActionList>();
    registry.Register<Tavo_Trigger>("Tavo_Trigger", TypeKind::Component).Base<ActionList>();
    registry.Register<ActionListStarter>("ActionListStarter", TypeKind::Component).Base<Engine::Component>();

    RegisterActionsLibraryTypes(registry);
}

}  // namespace Tavo
