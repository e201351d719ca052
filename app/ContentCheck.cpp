#include "app/ContentCheck.h"

#include "backends/sdl/SdlServices.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/input/NamedInputs.h"
#include "engine/render/PictureLoader.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene/ContentChecker.h"
#include "engine/scene/Project.h"
#include "tavo/TavoTypes.h"
#include "tavo/kernel/ConstantID.h"

namespace App {

Engine::ContentErrors CheckContentFolder(const std::filesystem::path& folder) {
    Engine::RegisterEngineTypes(Engine::TypeRegistry::Global());
    Tavo::RegisterTavoTypes(Engine::TypeRegistry::Global());
    // Pictures are decoded as the game would, so an unreadable one is reported too.
    Engine::SdlServices desktop;
    const Engine::ScopedPlatformHooks hooks(desktop);
    Engine::ContentErrors errors =
        Engine::ContentChecker::Check(folder, Engine::TypeRegistry::Global(), [](Engine::ContentStore& store) {
            Tavo::InstallConstantIdResolver(store);
            Engine::RegisterPictureLoader(store);
        });
    // The input module owns the format of the "inputs" section, so it checks it.
    Engine::ContentErrors projectErrors;
    const Engine::Project project = Engine::Project::Load(folder, projectErrors);
    Engine::NamedInputs::Load(project.InputsJson(), (folder / "project.json").string(), "/inputs", errors);
    return errors;
}

}  // namespace App
