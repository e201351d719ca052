#pragma once
// A weak reference to an engine object: slot + generation. Reads as empty once the object is gone.
// Use handles to keep references across frames; raw pointers only for the duration of a call.

#include <cstdint>
#include <functional>

#include "engine/core/EngineObject.h"

namespace Engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // Takes a handle to a live object (or an empty handle for nullptr).
    Handle(T* object) {  // NOLINT: implicit on purpose, like a pointer
        if (object) {
            const EngineObject* base = object;
            slot_ = base->SlotIndex();
            generation_ = base->SlotGeneration();
        }
    }
    template <class U>
    requires std::is_base_of_v<T, U> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    // The object if it still lives, else nullptr. The type is fixed at construction, so the
    // cast is static.
    T* Get() const {
        if (generation_ == 0)
            return nullptr;
        return static_cast<T*>(ObjectTable::Resolve(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { slot_ = 0, generation_ = 0; }

    // Identity comparison: two handles to the same (possibly destroyed) instance are equal.
    friend bool operator==(const Handle& a, const Handle& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }

    std::uint64_t Key() const { return (std::uint64_t(slot_) << 32) | generation_; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0 = never set
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Handle<T>> {
    std::size_t operator()(const Engine::Handle<T>& h) const noexcept {
        return std::hash<std::uint64_t>{}(h.Key());
    }
};
