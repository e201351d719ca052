#pragma once
// A diagnostic component: logs its message when a tap (a touch that begins) lands on a 2D
// collider of its object, seen through the main camera; a tap on the user interface does not
// count. Lets sample content show that taps reach the world; the framework's own hotspots
// replace it in games.
//
// Fields: "message" (text).

#include <string>

#include "engine/core/Component.h"

namespace Engine {

class LogOnTap final : public Component {
public:
    std::string message;

    LogOnTap();
    void VisitFields(FieldVisitor& visitor) override;
    void Update() override;
};

}  // namespace Engine
