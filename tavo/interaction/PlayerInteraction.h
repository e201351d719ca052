#pragma once
// PlayerInteraction: hotspot selection and the interactions run on hotspots and items; a scene
// service on the game-engine object. Hotspots arrive with the interaction subsystem; until then no
// hotspot is ever active.

#include "engine/core/Component.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

class PlayerInteraction final : public Engine::Component, public IPlayerInteraction {
public:
    bool inPreInteractionCutscene = false;

    void UpdateInteractionLabel() override {}
    void UpdateInteraction() override {}
    void UpdateInventory() override {}
    bool IsInPreInteractionCutscene() const override { return inPreInteractionCutscene; }
    bool HasActiveHotspot() const override { return false; }
    void DeselectHotspotInstantly() override {}
};

}  // namespace Tavo
