#pragma once
// ClickMarker: a small object placed where the player was sent, which shrinks away. Its object is
// destroyed lifeTime seconds after it starts; with lifeTime > 0 it scales, each physics step, from
// its start scale to endScale with an ease-in.
//
//     {"type": "ClickMarker", "lifeTime": 0.5}

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Tavo {

class ClickMarker final : public Engine::Component {
public:
    float lifeTime = 0.5f;
    double startTime = 0.0;
    Engine::Vector3 startScale;
    Engine::Vector3 endScale{0, 0, 0};

    ClickMarker();
    void Start() override;
    void FixedUpdate() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
