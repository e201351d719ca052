#pragma once
// A clip on a timeline track: when it plays (start and duration, in seconds on the timeline) and how
// strongly (ease-in and ease-out lengths). Custom clip kinds derive from it with their own data and
// are registered by the framework like any type; content names the kind with "type".
//
// Fields: "name", "start", "duration", "easeIn", "easeOut" (seconds; negative values count as 0).

#include <string>

#include "engine/core/reflect/Reflectable.h"

namespace Engine {

class TimelineClip : public Reflectable {
public:
    std::string name;
    double start = 0;
    double duration = 1;
    double easeIn = 0;
    double easeOut = 0;

    double End() const;
    // True when the timeline time lies in [start, end).
    bool IsActiveAt(double time) const;
    // The clip's weight at a timeline time: 0 outside the clip, rising linearly from 0 to 1 over
    // the ease-in from the start, falling to 0 over the ease-out to the end, else 1 (the smaller of
    // the two where they overlap).
    float WeightAt(double time) const;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Engine
