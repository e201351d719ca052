#pragma once
// RememberVisibility: remembers whether the object's renderer is shown (with affectChildren, the
// renderers beneath it too) and, with saveColour, the sprite's colour. At creation (unless data was
// loaded first) startState Off hides it. Record VisibilityData: isOn, isFading, isFadingIn, fadeTime,
// fadeStartTime, fadeAlpha, useDefaultTintMap, tintMapID, tintIntensity, colourR, colourG, colourB,
// colourA (the fade and tint fields are written for sprite faders and tint maps, which keep them).
//     {"type": "RememberVisibility", "constantID": 5, "saveColour": true}

#include "tavo/levelstorage/Remember.h"

namespace Engine {
class Renderer;
}

namespace Tavo {

class RememberVisibility final : public Remember {
public:
    StartState startState = StartState::On;
    bool affectChildren = false;
    bool saveColour = false;
    bool limitVisibility = false;
    bool loadedData = false;

    void Awake() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void SetVisible(bool visible);
    // The own renderer, else (with affectChildren) the first one beneath; nullptr when none.
    Engine::Renderer* FirstRenderer() const;
};

}  // namespace Tavo
