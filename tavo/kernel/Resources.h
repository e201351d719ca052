#pragma once
// Where the framework finds the engine's resource store.

namespace Engine {
class ContentStore;
}

namespace Tavo {

// The content store of the running game (the one behind the world's scene manager); nullptr when
// no content is open.
Engine::ContentStore* ResourceStore();

}  // namespace Tavo
