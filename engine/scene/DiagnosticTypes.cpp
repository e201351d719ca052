// The members of the diagnostic types registered by RegisterEngineSceneTypes.
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/scene/LoadSceneAfter.h"
#include "engine/scene/LogOnStart.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TextAsset.h"

namespace Engine {

void TextAsset::VisitFields(FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    visitor.Field("text", text);
}

void LogOnStart::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("message", message);
    visitor.Field("target", target);
    visitor.Field("text", text);
}

// An empty reference drops its part of the line, so the result can be the message alone. With
// message "Ready", a text asset holding "hi" and a target at path "A/B" it is "Ready: hi (target:
// A/B)".
std::string LogOnStart::Line() const {
    std::string line = message;
    if (const TextAsset* asset = text.Get())
        line += ": " + asset->text;
    if (const SceneObject* object = target.Get())
        line += " (target: " + object->GetPath() + ")";
    return line;
}

void LogOnStart::Start() {
    const SceneObject& object = GetSceneObject();
    Log::Info(Line(), LogContext{object.GetName(), object.GetInstanceId()});
}

LoadSceneAfter::LoadSceneAfter() {
    UsePasses(FramePass::Update);
}

void LoadSceneAfter::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("scene", scene);
    visitor.Field("seconds", seconds);
}

// The delay counts from here, not from the load: a start at game time 12 with seconds = 1 holds
// the request back until game time reaches 13. Zero or negative seconds let the first Update ask.
void LoadSceneAfter::Start() {
    startTime_ = GetSceneObject().GetScene()->GetWorld().GetGameTime();
}

void LoadSceneAfter::Update() {
    if (requested_)
        return;
    World& world = GetSceneObject().GetScene()->GetWorld();
    if (world.GetGameTime() - startTime_ < seconds)
        return;
    // Set before the manager is looked up, so a world without one gets a single warning instead of
    // one per Update.
    requested_ = true;
    SceneManager* manager = SceneManager::Find(world);
    if (!manager) {
        Log::Warning("LoadSceneAfter: no SceneManager runs this world, so '" + scene + "' cannot be loaded",
                     LogContext{GetSceneObject().GetName(), GetSceneObject().GetInstanceId()});
        return;
    }
    manager->LoadScene(scene);
}

}  // namespace Engine
