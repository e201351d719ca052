#pragma once
// A diagnostic component: once `seconds` of game time have passed since its Start, it asks the
// world's SceneManager for a single-mode load of `scene` (a build-list name), once. Lets a headless
// run show a scene change. A missing manager or an unknown scene is logged by the load.

#include <string>

#include "engine/core/Component.h"

namespace Engine {

class LoadSceneAfter final : public Component {
public:
    std::string scene;
    float seconds = 1.0f;

    LoadSceneAfter();
    void VisitFields(FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;

private:
    double startTime_ = 0;
    bool requested_ = false;
};

}  // namespace Engine
