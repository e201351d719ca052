/*
 * Types a text by moving a clock, elapsed_, and a cursor, nextTyped_, through a timed script built
 * from the markup. ShowText builds the script and resets both; Update moves the clock and Advance
 * announces the characters now due and hands the Text its opacities. Finish removes those
 * opacities and raises the end events.
 */
#include "engine/ui/Typewriter.h"

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace Engine {

Typewriter::Typewriter() {
    UsePasses(FramePass::Update);
}

Text* Typewriter::FindText() {
    Text* text = GetComponent<Text>();
    if (!text && !warnedNoText_) {
        warnedNoText_ = true;
        Log::Warning("Typewriter on '" + GetSceneObject().GetPath() +
                     "' has no Text on its object to type into");
    }
    return text;
}

void Typewriter::ShowText(std::string markup) {
    Text* text = FindText();
    if (!text)
        return;
    script_ = BuildTypewriterScript(markup, charactersPerSecond, fadeDuration, text->richText);
    // The Text and shownText_ get the same tag-free string, or the next Update would take this
    // text for an outside change and start over.
    text->text = script_.text;
    shownText_ = script_.text;
    elapsed_ = 0;
    nextTyped_ = 0;
    typing_ = true;
    startedThisFrame_ = true;
    Advance(true);
}

void Typewriter::SkipToEnd() {
    if (!typing_)
        return;
    elapsed_ = script_.duration;
    // With the cursor at the end, no later Advance can announce the characters skipped here.
    nextTyped_ = script_.typed.size();
    Finish();
}

void Typewriter::Start() {
    Text* text = FindText();
    if (!text)
        return;
    if (playOnStart)
        ShowText(text->text);
    else
        shownText_ = text->text;  // shown as it is; only later changes are typed
}

void Typewriter::Update() {
    Text* text = FindText();
    if (!text)
        return;
    if (typeTextChanges && text->text != shownText_) {
        ShowText(text->text);
        return;
    }
    if (!typing_)
        return;
    // The frame that started the text does not count: its first character shows at time 0.
    if (!startedThisFrame_)
        elapsed_ += Time::UnscaledDeltaTime();
    // Cleared only here, so the first Update to get this far after ShowText adds no time.
    startedThisFrame_ = false;
    Advance(true);
}

void Typewriter::Advance(bool announce) {
    Text* text = GetComponent<Text>();
    if (!text)
        return;
    while (nextTyped_ < script_.typed.size() &&
           script_.Appeared(static_cast<std::size_t>(script_.typed[nextTyped_].index), elapsed_)) {
        // Copied, and the cursor moved, before the callbacks run: one of them may call ShowText,
        // which replaces script_ and resets nextTyped_.
        const char32_t codepoint = script_.typed[nextTyped_].codepoint;
        ++nextTyped_;
        if (announce) {
            onCharacterVisible.Invoke();
            characterVisible_.Raise(codepoint);
        }
    }
    if (elapsed_ + 1e-6 >= script_.duration) {
        Finish();
        return;
    }
    alpha_.resize(script_.revealTime.size());
    for (std::size_t i = 0; i < alpha_.size(); ++i)
        alpha_[i] = script_.Alpha(i, elapsed_);
    text->SetRevealAlpha(alpha_);
}

void Typewriter::Finish() {
    if (Text* text = GetComponent<Text>())
        text->ClearReveal();
    // A character callback may call SkipToEnd, which finishes inside Advance; Advance then gets
    // here again and must not raise the end twice.
    if (!typing_)
        return;
    // Cleared before the events so that a callback can start the next text with ShowText and keep
    // it typing.
    typing_ = false;
    onTypingEnd.Invoke();
    typingEnded_.Raise();
}

void Typewriter::OnDisable() {
    typing_ = false;
    if (Text* text = GetComponent<Text>())
        text->ClearReveal();
}

void Typewriter::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("charactersPerSecond", charactersPerSecond);
    visitor.Field("fadeDuration", fadeDuration);
    visitor.Field("playOnStart", playOnStart);
    visitor.Field("typeTextChanges", typeTextChanges);
    visitor.Field("onCharacterVisible", onCharacterVisible);
    visitor.Field("onTypingEnd", onTypingEnd);
}

}  // namespace Engine
