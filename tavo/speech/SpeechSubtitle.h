#pragma once
// SpeechSubtitle: shows the latest living speech line of the dialog manager in a Text (its
// revealed part, ruby and rich text included) and the speaker's name in another, and shows the
// `panel` object only while a line is alive. A plain stand-in for the subtitle menus of the menu
// system: it only reads the dialog manager, once per frame after the speech has been updated.
//
//     {"type": "SpeechSubtitle", "panel": "Canvas/Speech", "line": "Canvas/Speech/Line",
//      "speaker": "Canvas/Speech/Name", "hideNarratorName": true}

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace Tavo {

class SpeechSubtitle final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> panel;
    Engine::Handle<Engine::Text> line;
    Engine::Handle<Engine::Text> speaker;  // optional
    bool hideNarratorName = true;

    SpeechSubtitle();
    void Start() override;
    void LateUpdate() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void Show(bool visible);
    bool shown_ = true;
};

}  // namespace Tavo
