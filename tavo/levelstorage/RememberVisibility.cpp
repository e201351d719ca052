/*
 * Saves whether a renderer is shown, and optionally its sprite colour, and applies both again on
 * load. One renderer, picked by FirstRenderer, stands for the object when saving, while SetVisible
 * and the colour step in LoadData write to the children as well when affectChildren is set. A
 * successful load sets loadedData, which stops a later Awake from hiding the object again.
 */
#include "tavo/levelstorage/RememberVisibility.h"

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavo {

Engine::Renderer* RememberVisibility::FirstRenderer() const {
    if (auto* own = GetComponent<Engine::Renderer>())
        return own;
    if (!affectChildren)
        return nullptr;
    return GetSceneObject().GetComponentInChildren<Engine::Renderer>(true);
}

void RememberVisibility::SetVisible(bool visible) {
    if (affectChildren) {
        Engine::Renderer::SetEnabledInChildren(GetSceneObject(), visible);
    } else if (auto* renderer = GetComponent<Engine::Renderer>()) {
        renderer->SetEnabled(visible);
    }
}

void RememberVisibility::Awake() {
    // Only Off has an effect here: with On the renderers keep the enabled state they already have.
    if (!loadedData && startState == StartState::Off)
        SetVisible(false);
}

std::string RememberVisibility::SaveData() {
    RememberRecord record = NewRecord();
    const Engine::Renderer* renderer = FirstRenderer();
    record.Set("isOn", renderer && renderer->IsEnabled());
    record.Set("isFading", false);
    record.Set("isFadingIn", false);
    record.Set("fadeTime", 0.0f);
    record.Set("fadeStartTime", 0.0f);
    record.Set("fadeAlpha", 0.0f);
    record.Set("useDefaultTintMap", false);
    record.Set("tintMapID", 0);
    record.Set("tintIntensity", 0.0f);
    Engine::Color colour(1, 1, 1, 1);
    // White is saved when saveColour is off or the chosen renderer is not a sprite, so the four
    // colour fields are in the record either way.
    if (const auto* sprite = dynamic_cast<const Engine::SpriteRenderer*>(renderer); sprite && saveColour)
        colour = sprite->color;
    record.Set("colourR", colour.r);
    record.Set("colourG", colour.g);
    record.Set("colourB", colour.b);
    record.Set("colourA", colour.a);
    return record.Text();
}

void RememberVisibility::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record = ReadRecord(stringData, "VisibilityData", {"isOn"});
    bool isOn = true;
    if (!record || !record->Get("isOn", isOn))
        return;
    loadedData = true;
    if (saveColour) {
        Engine::Color colour(1, 1, 1, 1);
        const bool hasColour = record->Get("colourR", colour.r) && record->Get("colourG", colour.g) &&
                               record->Get("colourB", colour.b) && record->Get("colourA", colour.a);
        // The colour is applied only when all four channels were read; otherwise the sprites keep
        // theirs. One colour is stored, so with affectChildren each sprite found takes on that
        // same colour.
        if (hasColour) {
            std::vector<Engine::SpriteRenderer*> sprites;
            if (affectChildren)
                GetSceneObject().GetComponentsInChildren(sprites, true);
            else if (auto* own = GetComponent<Engine::SpriteRenderer>())
                sprites.push_back(own);
            for (Engine::SpriteRenderer* sprite : sprites)
                sprite->color = colour;
        }
    }
    SetVisible(isOn);
}

void RememberVisibility::VisitFields(Engine::FieldVisitor& v) {
    Remember::VisitFields(v);
    v.Field("startState", startState);
    v.Field("affectChildren", affectChildren);
    v.Field("saveColour", saveColour);
    v.Field("limitVisibility", limitVisibility);
}

}  // namespace Tavo
