/*
 * Keeps a component's own flags and tells the World when they change, so that lifecycle callbacks
 * and pass lists follow.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"
#include "engine/core/reflect/FieldVisitor.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Without an owner there is no world to reach, so only the flag is kept.
    if (owner_)
        owner_->GetScene()->GetWorld().SyncEnabled(*this);
}

bool Component::IsActiveAndEnabled() const {
    return live_;
}

void Component::UsePasses(FramePass passes) {
    if (live_ && owner_) {
        World& world = owner_->GetScene()->GetWorld();
        world.Unregister(*this);
        passes_ = passes;
        world.Register(*this);
    } else {
        passes_ = passes;
    }
}

void Component::VisitFields(FieldVisitor& visitor) {
    // Read into a copy: writing enabled_ directly would make SetEnabled see no change and return
    // early.
    bool enabled = enabled_;
    visitor.Field("enabled", enabled);
    if (visitor.IsReading())
        SetEnabled(enabled);
}

}  // namespace Engine
