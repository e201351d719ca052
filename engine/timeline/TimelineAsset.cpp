/*
 * Answers length and lookup questions by walking the tracks each time, so edits to the list show
 * at once; null entries are skipped.
 */
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>

#include "engine/core/reflect/FieldVisitor.h"

namespace Engine {

double TimelineAsset::Duration() const {
    double end = 0;
    for (const auto& track : tracks) {
        if (track)
            end = std::max(end, track->Duration());
    }
    return end;
}

// The pointer belongs to the asset and dies with its track entry.
const TimelineTrack* TimelineAsset::FindTrack(std::string_view name) const {
    for (const auto& track : tracks) {
        if (track && track->name == name)
            return track.get();
    }
    return nullptr;
}

void TimelineAsset::VisitFields(FieldVisitor& v) {
    v.Field("tracks", tracks);
}

}  // namespace Engine
