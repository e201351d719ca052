/*
 * Starts a fade on an object's SpriteFader and, if asked, holds the list for its length. A waited
 * fade takes two calls of Run: the first starts it, and the second, recognised by isRunning, only
 * ends the wait.
 */
#include "tavo/actions/library/object/ActionSpriteFade.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/display/SpriteFader.h"

namespace Tavo {

ActionSpriteFade::ActionSpriteFade() {
    category = ActionCategory::Object;
    title = "Fade sprite";
    description = "Fades a sprite in or out.";
}

void ActionSpriteFade::AssignValues(ParameterList* parameters) {
    runtimeObject_ = spriteFader.Resolve(parameters);
}

SpriteFader* ActionSpriteFade::Fader() const {
    Engine::SceneObject* object = runtimeObject_.Get();
    return object ? object->GetComponent<SpriteFader>() : nullptr;
}

float ActionSpriteFade::Run() {
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    SpriteFader* fader = Fader();
    if (!fader) {
        LogWarning("Cannot fade a sprite - no SpriteFader set!");
        return 0.0f;
    }
    fader->Fade(fadeType, fadeSpeed);
    // fadeSpeed is a duration: with 2 and willWait, this call returns 2 and the next returns 0.
    if (willWait && fadeSpeed > 0.0f) {
        isRunning = true;
        return fadeSpeed;
    }
    return 0.0f;
}

void ActionSpriteFade::Skip() {
    // A zero-length fade takes the sprite to its end state, even if Run already started a slower
    // one.
    if (SpriteFader* fader = Fader())
        fader->Fade(fadeType, 0.0f);
}

void ActionSpriteFade::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    spriteFader.VisitFields(v, "spriteFader", "constantID", "parameterID");
    v.Field("fadeType", fadeType);
    v.Field("fadeSpeed", fadeSpeed);
}

}  // namespace Tavo
