#pragma once
// Loads every file of a content folder without running anything and reports every content error
// at once: the project file, every resource (configuration assets, templates built into a scratch
// world, raw files that have a registered loader) and every scene file below scenes/ (build-list
// scenes without a file are reported by the project). Objects are built but never activated, so
// no component callback runs.

#include <filesystem>
#include <functional>

#include "engine/core/reflect/ContentErrors.h"
#include "engine/core/reflect/TypeRegistry.h"

namespace Engine {

class ContentStore;
class World;

// Looks at what was loaded (the store's resources, the scratch world holding every scene and
// template built) and adds errors or warnings of its own.
using ContentInspector = std::function<void(ContentStore& store, World& built, ContentErrors& errors)>;

class ContentChecker {
public:
    // `prepare` is called with the store before anything is loaded: register raw-file loaders and
    // a constant-ID resolver there, as the running program would. `inspect` is called once
    // everything has been built. An empty build list is an error, as no scene could be opened.
    static ContentErrors Check(const std::filesystem::path& contentFolder,
                               const TypeRegistry& types = TypeRegistry::Global(),
                               const std::function<void(ContentStore&)>& prepare = {},
                               const ContentInspector& inspect = {});
};

}  // namespace Engine
