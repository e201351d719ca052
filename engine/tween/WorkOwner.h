#pragma once
// What a piece of deferred presentation work (a tween, a click stream) belongs to: the work ends,
// without its callbacks, once the owner is gone. This is the one place that says what an owner is,
// so it can become the engine's shared owner type without touching the users.

#include "engine/core/EngineObject.h"
#include "engine/core/Handle.h"
#include "engine/log/Log.h"

namespace Engine {

class WorkOwner {
public:
    // No owner: the work ends only when it finishes or is killed.
    WorkOwner() = default;
    // Owned by a scene object, a component or an asset (nullptr: no owner).
    WorkOwner(EngineObject* object)  // NOLINT: implicit like a pointer
        : handle_(object), set_(object != nullptr) {}

    bool IsSet() const { return set_; }
    // True while the owner lives, and always when there is none.
    bool IsAlive() const { return !set_ || handle_.IsAlive(); }
    // The owner if it lives, else nullptr.
    EngineObject* Get() const { return handle_.Get(); }
    bool IsOwnedBy(const EngineObject* object) const { return set_ && object && handle_.Get() == object; }

    // Names the owner in log lines: the object's name (a component's or its object's), else empty.
    LogContext Context() const;

private:
    Handle<EngineObject> handle_;
    bool set_ = false;
};

}  // namespace Engine
