/*
 * Keeps the hotspots that overlap this object's trigger and picks one of them. The trigger
 * callbacks maintain hotspots_; selecting, cycling and flashing read it through
 * GetAllDetectedHotspots, where an event hook may swap the list, while IsHotspotInTrigger looks at
 * the raw overlaps. Because the hook runs on each call, the index in selected is checked against
 * the list's current size whenever it is used.
 */
#include "tavo/hotspots/DetectHotspots.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "tavo/hotspots/Highlight.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

std::vector<Hotspot*> DetectHotspots::GetAllDetectedHotspots() const {
    std::vector<Hotspot*> listed;
    for (const Engine::Handle<Hotspot>& handle : hotspots_) {
        if (Hotspot* hotspot = handle.Get())
            listed.push_back(hotspot);
    }
    if (EventManager* events = KickStarter::eventManager()) {
        auto* self = const_cast<DetectHotspots*>(this);
        if (std::optional<std::vector<Hotspot*>> replaced =
                events->Call_OnModifyHotspotDetectorCollection(self, &listed))
            return *replaced;
    }
    return listed;
}

Hotspot* DetectHotspots::NearestHotspot() const {
    const Engine::Vector3 here = GetSceneObject().GetTransform().GetPosition();
    Hotspot* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Hotspot* hotspot : GetAllDetectedHotspots()) {
        // The null test matters because a list supplied by the hook is not filtered. The boundary
        // is asked again here, as the player may have moved since the hotspot entered the trigger.
        if (!hotspot || !hotspot->IsOn() || !hotspot->PlayerIsWithinBoundary())
            continue;
        const float distance = (hotspot->GetSceneObject().GetTransform().GetPosition() - here).Magnitude();
        // The strict comparison keeps the earlier hotspot when two are equally far away.
        if (distance < best) {
            best = distance;
            nearest = hotspot;
        }
    }
    return nearest;
}

Hotspot* DetectHotspots::GetSelected() const {
    const std::vector<Hotspot*> listed = GetAllDetectedHotspots();
    // The index can outlive the list it was chosen from: with selected at 2 and two hotspots left,
    // the nearest one is returned instead.
    if (listed.size() > 1 && selected >= 0 && selected < static_cast<int>(listed.size()))
        return listed[static_cast<std::size_t>(selected)];
    return NearestHotspot();
}

void DetectHotspots::CycleNext() {
    const int count = static_cast<int>(GetAllDetectedHotspots().size());
    selected = count > 0 ? (selected + 1) % count : 0;
}

void DetectHotspots::CyclePrevious() {
    const int count = static_cast<int>(GetAllDetectedHotspots().size());
    // Adding count first keeps the dividend from going negative: from 0 with three listed, (0 + 3
    // - 1) % 3 gives 2, whereas -1 % 3 would be -1.
    selected = count > 0 ? (selected + count - 1) % count : 0;
}

bool DetectHotspots::IsHotspotInTrigger(const Hotspot& hotspot) const {
    return std::any_of(hotspots_.begin(), hotspots_.end(), [&hotspot](const Engine::Handle<Hotspot>& handle) {
        return handle.Get() == &hotspot;
    });
}

void DetectHotspots::ForceRemoveHotspot(const Hotspot& hotspot) {
    std::erase_if(hotspots_, [&hotspot](const Engine::Handle<Hotspot>& handle) {
        // Handles that no longer resolve are purged along with the named hotspot.
        return !handle.Get() || handle.Get() == &hotspot;
    });
}

void DetectHotspots::HighlightAll() {
    for (Hotspot* hotspot : GetAllDetectedHotspots()) {
        if (Highlight* highlight = hotspot ? hotspot->highlight.Get() : nullptr)
            highlight->Flash();
    }
}

void DetectHotspots::OnTriggerEnter(Engine::Component& other) {
    auto* hotspot = other.GetSceneObject().GetComponent<Hotspot>();
    // A hotspot already listed is not added again, so it takes a single slot when cycling.
    if (!hotspot || IsHotspotInTrigger(*hotspot) || !hotspot->PlayerIsWithinBoundary())
        return;
    hotspots_.emplace_back(hotspot);
}

void DetectHotspots::OnTriggerExit(Engine::Component& other) {
    if (auto* hotspot = other.GetSceneObject().GetComponent<Hotspot>())
        ForceRemoveHotspot(*hotspot);
}

}  // namespace Tavo
