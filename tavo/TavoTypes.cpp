/*
 * Fills one registry with the types of every Tavo module listed here, by calling each module's own
 * registration function in turn.
 */
#include "tavo/TavoTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/actions/ActionsTypes.h"
#include "tavo/audio/AudioTypes.h"
#include "tavo/camera/CameraTypes.h"
#include "tavo/characters/CharactersTypes.h"
#include "tavo/conversations/ConversationsTypes.h"
#include "tavo/display/DisplayTypes.h"
#include "tavo/interaction/InteractionTypes.h"
#include "tavo/inventory/InventoryTypes.h"
#include "tavo/kernel/KernelTypes.h"
#include "tavo/levelstorage/LevelStorageTypes.h"
#include "tavo/localisation/LocalisationTypes.h"
#include "tavo/menus/MenusTypes.h"
#include "tavo/navigation/NavigationTypes.h"
#include "tavo/save/SaveTypes.h"
#include "tavo/scenes/ScenesTypes.h"
#include "tavo/speech/SpeechTypes.h"
#include "tavo/variables/VariablesTypes.h"

namespace Tavo {

void RegisterTavoTypes(Engine::TypeRegistry& registry) {
    // Looks the type up by its registered name, so no header for its class is needed here. The
    // guard works only while one of the calls below registers exactly that name.
    if (registry.Find("StateHandler"))
        return;
    // A call for a new module belongs in this run, after the guard, so that a repeated
    // registration skips it too.
    RegisterKernelTypes(registry);
    RegisterVariablesTypes(registry);
    RegisterActionsTypes(registry);
    RegisterInteractionTypes(registry);
    RegisterInventoryTypes(registry);
    RegisterNavigationTypes(registry);
    RegisterCharactersTypes(registry);
    RegisterSpeechTypes(registry);
    RegisterConversationsTypes(registry);
    RegisterMenusTypes(registry);
    RegisterCameraTypes(registry);
    RegisterDisplayTypes(registry);
    RegisterAudioTypes(registry);
    RegisterScenesTypes(registry);
    RegisterLevelStorageTypes(registry);
    RegisterSaveTypes(registry);
    RegisterLocalisationTypes(registry);
}

}  // namespace Tavo
