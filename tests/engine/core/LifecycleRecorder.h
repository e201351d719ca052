#pragma once
// A component that records every lifecycle callback it receives as "<label>.<Callback>" in one
// shared list, and can run a test's own code inside any callback.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/core/reflect/TypeRegistry.h"

namespace Engine::Testing {

class LifecycleRecorder : public Component {
public:
    using Hook = std::function<void(LifecycleRecorder&)>;

    LifecycleRecorder() {
        UsePasses(FramePass::FixedUpdate | FramePass::Update | FramePass::LateUpdate |
                  FramePass::ImmediateDraw);
    }
    explicit LifecycleRecorder(std::string name) : LifecycleRecorder() { label = std::move(name); }

    // Every recorded callback of every recorder, in order; tests clear it.
    static std::vector<std::string>& Events() {
        static std::vector<std::string> events;
        return events;
    }
    // The events recorded since the last call, then clears them.
    static std::vector<std::string> Take() {
        std::vector<std::string> events = std::move(Events());
        Events().clear();
        return events;
    }

    std::string label;         // default: the object's name
    bool recordFrames = true;  // record the per-frame passes too
    Hook onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    int updates = 0;

    // The label and the flag are fields, so copies made by Instantiate keep them.
    void VisitFields(FieldVisitor& v) override {
        Component::VisitFields(v);
        v.Field("label", label);
        v.Field("recordFrames", recordFrames);
    }

    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void FixedUpdate() override { RecordFrame("FixedUpdate", {}); }
    void Update() override {
        ++updates;
        RecordFrame("Update", onUpdate);
    }
    void LateUpdate() override { RecordFrame("LateUpdate", onLateUpdate); }
    void OnImmediateDraw() override { RecordFrame("OnImmediateDraw", {}); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }

private:
    void Record(const char* callback, const Hook& hook) {
        Events().push_back((label.empty() ? GetSceneObject().GetName() : label) + "." + callback);
        if (hook)
            hook(*this);
    }
    void RecordFrame(const char* callback, const Hook& hook) {
        if (recordFrames) {
            Record(callback, hook);
        } else if (hook) {
            hook(*this);
        }
    }
};

// Runs late: recorders of this type come after plain ones in every pass.
class LateRecorder : public LifecycleRecorder {
public:
    using LifecycleRecorder::LifecycleRecorder;
};
// Runs early.
class EarlyRecorder : public LifecycleRecorder {
public:
    using LifecycleRecorder::LifecycleRecorder;
};

// The core and scene tests share these types in one executable, so they are registered once, by
// here, whichever fixture comes first ("Recorder" is the scene files' name for the plain one).
inline void RegisterLifecycleRecorderTypes(TypeRegistry& registry) {
    if (registry.Find<LifecycleRecorder>())
        return;
    registry.Register<LifecycleRecorder>("LifecycleRecorder", TypeKind::Component)
        .Base<Component>()
        .Alias("Recorder");
    registry.Register<LateRecorder>("LateRecorder", TypeKind::Component)
        .Base<LifecycleRecorder>()
        .ExecutionOrder(10);
    registry.Register<EarlyRecorder>("EarlyRecorder", TypeKind::Component)
        .Base<LifecycleRecorder>()
        .ExecutionOrder(-10);
}

}  // namespace Engine::Testing
