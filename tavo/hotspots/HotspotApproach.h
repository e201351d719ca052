#pragma once
// How the player reaches a hotspot before its interaction runs. The player character (Player)
// implements this: it turns, or walks to the hotspot or its walk-to marker; PlayerInteraction runs
// the interaction once IsApproaching turns false. In a scene without a player every interaction
// runs at once, as if the player were already there.

namespace Tavo {

class Button;
class Hotspot;

class IHotspotApproach {
public:
    virtual ~IHotspotApproach() = default;
    // Starts moving the player for `button` on `hotspot` (run: at a run; snap: arrive at once).
    virtual void BeginApproach(Hotspot& hotspot, const Button& button, bool run, bool snap) = 0;
    // True while the player is still on the way (PlayerInteraction polls each frame).
    virtual bool IsApproaching() const = 0;
    // Ends the player's path at once.
    virtual void StopApproach() = 0;
};

}  // namespace Tavo
