#pragma once
// Types out the text of the Text component on its object, character by character, in real time
// (it goes on while the game is paused). The text may hold the typewriter's tags "<waitfor=N>"
// and "{fade}…{/fade}" besides the rich-text tags (engine/text/TypewriterScript.h has the timing);
// the Text is given the text without them and the typewriter reveals it through the Text's reveal
// opacities. Ruby readings are revealed with their bases.
//
// - It types the Text's text when it starts (with playOnStart), whenever ShowText is called, and,
//   with typeTextChanges, whenever something else changes the Text's text (a "SetText" callback).
// - Each character that appears raises CharacterVisible and runs onCharacterVisible (for a typing
//   sound); characters passed over by SkipToEnd or shown at once do not. When typing is over
//   (also by SkipToEnd), onTypingEnd runs once.
// - charactersPerSecond <= 0 shows each text at once. Disabling the typewriter shows the text
//   whole and ends typing without onTypingEnd.
// - Without a Text on its object it does nothing and warns once, naming the object.
//
// Fields: "charactersPerSecond" (default 20), "fadeDuration" (seconds a {fade} character takes to
// appear, default 0.3), "playOnStart" (default true), "typeTextChanges" (default true),
// "onCharacterVisible", "onTypingEnd" (callback lists).

#include <string>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/SubscriberList.h"
#include "engine/text/TypewriterScript.h"

namespace Engine {

class Text;

class Typewriter : public Component {
public:
    // Data fields.
    float charactersPerSecond = 20;
    float fadeDuration = 0.3f;
    bool playOnStart = true;
    bool typeTextChanges = true;
    CallbackList onCharacterVisible;
    CallbackList onTypingEnd;

    Typewriter();

    // Starts typing `markup` from its first character (also "ShowText" for authored callbacks).
    void ShowText(std::string markup);
    // Shows the rest of the text at once and ends typing (also "SkipToEnd").
    void SkipToEnd();
    bool IsTyping() const { return typing_; }
    // Seconds of real time since the current text started.
    double Elapsed() const { return elapsed_; }
    const TypewriterScript& Script() const { return script_; }

    // The codepoint of each character as it appears.
    SubscriberList<char32_t>& CharacterVisible() { return characterVisible_; }
    // Raised with onTypingEnd.
    SubscriberList<>& TypingEnded() { return typingEnded_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    Text* FindText();
    // Reveals what is due at elapsed_, announcing new characters when `announce` is set.
    void Advance(bool announce);
    void Finish();

    TypewriterScript script_;
    std::string shownText_;  // what this typewriter gave the Text, to notice changes by others
    double elapsed_ = 0;
    std::size_t nextTyped_ = 0;
    bool typing_ = false;
    bool startedThisFrame_ = false;
    bool warnedNoText_ = false;
    std::vector<float> alpha_;
    SubscriberList<char32_t> characterVisible_{"CharacterVisible"};
    SubscriberList<> typingEnded_{"TypingEnded"};
};

}  // namespace Engine
