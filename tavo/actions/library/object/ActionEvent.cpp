/*
 * Run invokes eventToCall and returns 0, so it asks for no wait whatever the callbacks start; Skip
 * either reuses Run or, with ignoreWhenSkipping, invokes skipEvent alone.
 */
#include "tavo/actions/library/object/ActionEvent.h"

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

ActionEvent::ActionEvent() {
    category = ActionCategory::Object;
    title = "Call event";
    description = "Calls a given function on a GameObject.";
}

float ActionEvent::Run() {
    eventToCall.Invoke();
    return 0.0f;
}

void ActionEvent::Skip() {
    if (ignoreWhenSkipping)
        skipEvent.Invoke();
    else
        Run();
}

void ActionEvent::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("eventToCall", eventToCall);
    v.Field("ignoreWhenSkipping", ignoreWhenSkipping);
    v.Field("skipEvent", skipEvent);
}

}  // namespace Tavo
