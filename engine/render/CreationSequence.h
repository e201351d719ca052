#pragma once
// One counter for the creation order of cameras, renderers and sorting groups, so the last tie of
// every draw-order comparison is between distinct numbers.

#include <cstdint>

namespace Engine {

// 1, 2, 3, ... for the whole run.
std::uint64_t NextRenderCreationSequence();

}  // namespace Engine
