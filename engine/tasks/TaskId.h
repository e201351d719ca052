#pragma once
// Identifiers of tasks, of delayed calls and of what they belong to.

#include <cstdint>

namespace Engine {

// An opaque key naming what a task or delayed call belongs to (an object's address or instance id), so that
// all of them can be cancelled together. 0 means "no owner".
using TaskOwner = std::uintptr_t;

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
