#pragma once
// The inputs automatic layout reads over one canvas, recorded exactly so that a second canvas
// update in the same frame can tell whether laying out again would change anything. Each layout
// component adds its own inputs (ILayoutElement / ILayoutController::AppendLayoutInputs); the
// canvas update adds the screen, the tree's shape and order, active flags and rectangles.

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

class LayoutSignature {
public:
    void Clear() { words_.clear(); }
    void Add(float value) { words_.push_back(std::bit_cast<std::uint32_t>(value)); }
    void Add(bool value) { words_.push_back(value ? 1u : 0u); }
    void Add(int value) { words_.push_back(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    void Add(std::size_t value) { words_.push_back(static_cast<std::uint64_t>(value)); }
    void Add(const void* pointer) { words_.push_back(reinterpret_cast<std::uintptr_t>(pointer)); }
    void Add(const Vector2& value) {
        Add(value.x);
        Add(value.y);
    }
    // Strings go in by length and hash: a change that keeps both is astronomically unlikely.
    void Add(std::string_view text) {
        Add(text.size());
        Add(std::hash<std::string_view>{}(text));
    }
    template <class E>
    requires std::is_enum_v<E>
    void Add(E value) { Add(static_cast<int>(value)); }

    bool operator==(const LayoutSignature&) const = default;

private:
    std::vector<std::uint64_t> words_;
};

}  // namespace Engine
