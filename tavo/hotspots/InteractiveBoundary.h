#pragma once
// InteractiveBoundary: a trigger area that limits its hotspots to a player standing inside it.
// playerIsPresent is set while the player's own object overlaps the trigger and cleared when it
// leaves; forcePresence counts as present always.
//
//     {"type": "InteractiveBoundary", "forcePresence": false}   (with a trigger collider)

#include "engine/core/Component.h"
#include "tavo/kernel/EventTypes.h"

namespace Tavo {

class InteractiveBoundary final : public Engine::Component {
public:
    bool forcePresence = false;
    bool playerIsPresent = false;

    bool PlayerIsPresent() const { return forcePresence || playerIsPresent; }

    void OnTriggerEnter(Engine::Component& other) override;
    void OnTriggerStay(Engine::Component& other) override;
    void OnTriggerExit(Engine::Component& other) override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    static bool IsPlayer(const Engine::Component& other);
    void OnSetPlayer(Player* player);
};

}  // namespace Tavo
