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
    // Starts recording anew (the storage is kept, so steady frames allocate nothing).
    void BeginRecording() {
        verifying_ = false;
        size_ = 0;
    }
    // Starts comparing what is added against the recording, without storing it.
    void BeginVerifying() {
        verifying_ = true;
        cursor_ = 0;
        mismatch_ = false;
    }
    // After verifying: true when exactly the recorded values were added again.
    bool Matches() const { return verifying_ && !mismatch_ && cursor_ == size_; }

    void Add(float value) { Put(std::bit_cast<std::uint32_t>(value)); }
    void Add(bool value) { Put(value ? 1u : 0u); }
    void Add(int value) { Put(static_cast<std::uint32_t>(value)); }
    void Add(std::size_t value) { Put(static_cast<std::uint64_t>(value)); }
    void Add(const void* pointer) { Put(reinterpret_cast<std::uintptr_t>(pointer)); }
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

private:
    void Put(std::uint64_t word) {
        if (verifying_) {
            if (cursor_ < size_ && words_[cursor_] == word)
                ++cursor_;
            else
                mismatch_ = true;
        } else if (size_ < words_.size()) {
            words_[size_++] = word;
        } else {
            words_.push_back(word);
            ++size_;
        }
    }

    std::vector<std::uint64_t> words_;
    std::size_t size_ = 0;  // the recording is words_[0, size_)
    std::size_t cursor_ = 0;
    bool verifying_ = false;
    bool mismatch_ = false;
};

}  // namespace Engine
