#pragma once
// Layer masks for queries: bit n stands for layer n (0..31).

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace Engine {

struct LayerMask {
    static constexpr std::uint32_t AllLayers = ~0u;
    static constexpr std::uint32_t Nothing = 0;

    // The bit of one layer; 0 for a layer outside 0..31.
    static constexpr std::uint32_t Of(int layer) {
        return layer >= 0 && layer < 32 ? 1u << static_cast<unsigned>(layer) : 0u;
    }
    static constexpr bool Contains(std::uint32_t mask, int layer) { return (mask & Of(layer)) != 0; }

    // The mask of the named layers. `layerIndex` gives a name's layer number, or -1 for a name the
    // project does not define; such names (and numbers outside 0..31) add nothing.
    static std::uint32_t FromNames(std::span<const std::string_view> names,
                                   const std::function<int(std::string_view)>& layerIndex);
};

}  // namespace Engine
