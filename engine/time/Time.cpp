/*
 * Keeps one process-wide clock pointer, not synchronised between threads, and substitutes a shared
 * idle clock created on first need.
 */
#include "engine/time/Time.h"

namespace Engine {
namespace {

Clock* current = nullptr;

Clock& IdleClock() {
    static Clock idle;
    return idle;
}

}  // namespace

void Time::SetCurrent(Clock* clock) {
    current = clock;
}

Clock& Time::Current() {
    return current != nullptr ? *current : IdleClock();
}

Clock* Time::CurrentOrNull() {
    return current;
}

}  // namespace Engine
