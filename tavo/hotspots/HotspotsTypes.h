#pragma once
// The explicit registration list of hotspots, highlights, markers and boundaries.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterHotspotsTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
