#pragma once
// AutoCorrectUIDimensions: on a root canvas, keeps a rectangle inside the playable screen area (the
// safe area the framework lays out in) and scales the canvas with it. It remembers the canvas
// scaler's reference resolution; one frame after being enabled, and whenever the playable area
// changes (OnUpdatePlayableScreenArea), it sets the controlled rectangle's anchors to
// minAnchorPoint and maxAnchorPoint taken inside the playable area, and divides the reference
// resolution by the playable area's share of the screen.
//
//     {"type": "AutoCorrectUIDimensions", "transformToControl": "Canvas/Panel",
//      "minAnchorPoint": [0, 0], "maxAnchorPoint": [1, 1]}
//
// Fields: "transformToControl" (a RectTransform; without one, the first child of the canvas of the
// menu using this canvas), "minAnchorPoint", "maxAnchorPoint" (default [0.5, 0.5] each),
// "updateCanvasScaler" (default true). Without a CanvasScaler on the object it logs an error that
// the component belongs on the root canvas, and only the anchors are corrected.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace Engine {
class CanvasScaler;
class RectTransform;
}  // namespace Engine

namespace Tavo {

class AutoCorrectUIDimensions final : public Engine::Component {
public:
    Engine::Handle<Engine::RectTransform> transformToControl;
    Engine::Vector2 minAnchorPoint{0.5f, 0.5f};
    Engine::Vector2 maxAnchorPoint{0.5f, 0.5f};
    bool updateCanvasScaler = true;

    AutoCorrectUIDimensions();

    // Applies the correction now.
    void Correct();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::RectTransform* ControlledRect();

    Engine::Handle<Engine::CanvasScaler> scaler_;
    Engine::Vector2 referenceResolution_;
    std::int64_t correctOnFrame_ = -1;
    bool warnedNothingToControl_ = false;
};

}  // namespace Tavo
