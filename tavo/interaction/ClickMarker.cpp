/*
 * Shrinks an object over a set lifetime and has it destroyed at the end. Start records the time
 * and scale that FixedUpdate interpolates from, so it has to run first.
 */
#include "tavo/interaction/ClickMarker.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/time/Time.h"

namespace Tavo {

ClickMarker::ClickMarker() {
    UsePasses(Engine::FramePass::FixedUpdate);
}

void ClickMarker::Start() {
    Engine::World::Instance().Destroy(&GetSceneObject(), std::max(0.0f, lifeTime));
    startTime = Engine::Time::GameTime();
    startScale = GetSceneObject().GetTransform().GetLocalScale();
}

void ClickMarker::FixedUpdate() {
    if (!(lifeTime > 0.0f))
        return;
    // With lifeTime 0.5, after 0.25 seconds t is 0.5 and eased is 0.25, so a start scale of 1
    // heading for 0 stands at 0.75.
    const float t =
        std::clamp(static_cast<float>((Engine::Time::GameTime() - startTime) / lifeTime), 0.0f, 1.0f);
    const float eased = t * t;  // ease-in
    GetSceneObject().GetTransform().SetLocalScale(startScale + (endScale - startScale) * eased);
}

void ClickMarker::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("lifeTime", lifeTime);
    v.Field("endScale", endScale);
}

}  // namespace Tavo
