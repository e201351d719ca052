/*
 * Keeps the program-wide list of live event objects and logs the errors caught while they are
 * raised.
 */
#include "tavo/kernel/Event.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace Tavo {

namespace {
std::vector<EventBase*>& EventObjects() {
    // Created by the first event's constructor, so static events in any translation unit can
    // register, and destroyed after them, so their destructors can still erase.
    static std::vector<EventBase*> events;
    return events;
}
}  // namespace

EventBase::EventBase(const char* name) : name_(name) {
    EventObjects().push_back(this);
}

EventBase::~EventBase() {
    std::erase(EventObjects(), this);
}

const std::vector<EventBase*>& EventBase::All() {
    return EventObjects();
}

void EventBase::ReportSubscriberError(std::string_view what) const {
    Engine::Log::Error(std::string("Error in a subscriber of event '") + name_ + "': " + std::string(what));
}

}  // namespace Tavo
