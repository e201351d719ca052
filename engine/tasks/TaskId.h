#pragma once
// Identifiers of tasks and of delayed calls. What they belong to is a WorkOwner (engine/core/WorkOwner.h).

#include <cstdint>

namespace Engine {

// Names one started task; the default value names no task. Ids carry a per-slot generation, so the id
// of an ended task does not come to name a later one.
struct TaskId {
    std::uint64_t value = 0;
    bool IsValid() const { return value != 0; }
    friend bool operator==(TaskId, TaskId) = default;
};

// Names one delayed call. Never reused; the default value names no call.
struct DelayedCallId {
    std::uint64_t value = 0;
    bool IsValid() const { return value != 0; }
    friend bool operator==(DelayedCallId, DelayedCallId) = default;
};

}  // namespace Engine
