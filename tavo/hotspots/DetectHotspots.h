#pragma once
// DetectHotspots: a trigger on the player for player-vicinity detection. Hotspots whose objects
// overlap it (on the hotspot or distant layer, with a boundary that admits the player) are in its
// list; the OnModifyHotspotDetectorCollection hook may replace the list. The nearest one (or the
// one chosen by cycling) is the detected hotspot.
//
//     {"type": "DetectHotspots"}   (on the player, with a trigger collider)

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tavo {

class Hotspot;

class DetectHotspots final : public Engine::Component {
public:
    int selected = 0;  // index of the cycled selection in the list

    // The list (nulls dropped), after the hook.
    std::vector<Hotspot*> GetAllDetectedHotspots() const;
    // The on hotspot in the list closest to this object; nullptr when none.
    Hotspot* NearestHotspot() const;
    // The cycled selection when several are listed, else the nearest.
    Hotspot* GetSelected() const;
    void CycleNext();
    void CyclePrevious();
    bool IsHotspotInTrigger(const Hotspot& hotspot) const;
    void ForceRemoveHotspot(const Hotspot& hotspot);
    // Flashes every listed hotspot's highlight.
    void HighlightAll();

    void OnTriggerEnter(Engine::Component& other) override;
    void OnTriggerExit(Engine::Component& other) override;

private:
    std::vector<Engine::Handle<Hotspot>> hotspots_;
};

}  // namespace Tavo
