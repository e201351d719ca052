/*
 * Builds a query mask by looking up each name's layer number and OR-ing the bits, so duplicates
 * change nothing.
 */
#include "engine/physics2d/LayerMask.h"

namespace Engine {

std::uint32_t LayerMask::FromNames(std::span<const std::string_view> names,
                                   const std::function<int(std::string_view)>& layerIndex) {
    std::uint32_t mask = Nothing;
    for (const std::string_view name : names)
        mask |= Of(layerIndex(name));
    return mask;
}

}  // namespace Engine
