/*
 * Mirrors the dialog manager's latest speech into the subtitle texts each LateUpdate, and hides
 * the panel when there is none.
 */
#include "tavo/speech/SpeechSubtitle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/speech/Dialog.h"

namespace Tavo {

SpeechSubtitle::SpeechSubtitle() {
    UsePasses(Engine::FramePass::LateUpdate);
}

void SpeechSubtitle::Start() {
    // shown_ starts true, so this call gets past the early return in Show and really deactivates
    // the panel.
    Show(false);
}

void SpeechSubtitle::Show(bool visible) {
    // Compares with the last request, not the panel's real state, so a change made to the panel
    // elsewhere is not undone here.
    if (visible == shown_)
        return;
    shown_ = visible;
    if (Engine::SceneObject* object = panel.Get())
        object->SetActive(visible);
}

void SpeechSubtitle::LateUpdate() {
    Dialog* dialog = KickStarter::dialog();
    const Speech* speech = dialog ? dialog->GetLatestSpeech() : nullptr;
    Show(speech != nullptr);
    if (!speech)
        return;
    // Sets the text only when it differs, as a paused or fully revealed line stays the same for
    // many frames.
    if (Engine::Text* text = line.Get(); text && text->text != speech->displayText)
        text->SetText(speech->displayText);
    if (Engine::Text* name = speaker.Get()) {
        const std::string shown =
            speech->IsNarration() && hideNarratorName ? std::string() : speech->SpeakerName();
        if (name->text != shown)
            name->SetText(shown);
    }
}

void SpeechSubtitle::VisitFields(Engine::FieldVisitor& v) {
    Engine::Component::VisitFields(v);
    v.Field("panel", panel);
    v.Field("line", line);
    v.Field("speaker", speaker);
    v.Field("hideNarratorName", hideNarratorName);
}

}  // namespace Tavo
