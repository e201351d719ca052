#pragma once
// AlignToCamera: at creation, turns an object to face a game camera and, optionally, holds it at a
// fixed distance from the camera with a scale that keeps its on-screen size.
//
// Fields: "cameraToAlignTo" (a game camera), "alignType" ("YAxisOnly": take only the camera's y
// angle; "CopyFullRotation"), "lockDistance" (default true) with "distanceToCamera" (0: the current
// distance is taken; negative counts as 0), "lockScale" (scale with the distance).

#include <span>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Vector2.h"

namespace Tavo {

class _Camera;

enum class AlignType : int { YAxisOnly = 0, CopyFullRotation = 1 };

class AlignToCamera final : public Engine::Component {
public:
    Engine::Handle<_Camera> cameraToAlignTo;
    AlignType alignType = AlignType::YAxisOnly;
    bool lockDistance = true;
    float distanceToCamera = 0.0f;
    bool lockScale = false;
    Engine::Vector2 scaleFactor;

    void Align();

    void Awake() override { Align(); }
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::AlignType> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {{0, "YAxisOnly"}, {1, "CopyFullRotation"}};
        return names;
    }
};
}  // namespace Engine
