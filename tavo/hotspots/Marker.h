#pragma once
// Marker: a point with a facing (walk-to points, teleports, player starts). A renderer on the
// marker's object is switched off when it starts, so markers are not seen in play. In 2D scenes
// the facing is minus the rotation about the screen axis.
//
//     {"type": "Marker"}

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Tavo {

class Marker final : public Engine::Component {
public:
    Engine::Vector3 Position() const;
    // Degrees about the vertical axis (2D: minus the rotation about the screen axis).
    float ForwardAngle() const;

    void Start() override;
};

}  // namespace Tavo
