/*
 * Increments one static counter before returning it, so numbering starts at 1.
 */
#include "engine/render/CreationSequence.h"

namespace Engine {

std::uint64_t NextRenderCreationSequence() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace Engine
