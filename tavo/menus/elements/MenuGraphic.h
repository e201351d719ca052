#pragma once
// MenuGraphic: shows a picture. A Native menu draws the sprite in the element's rectangle; a
// bound Image (UI) is given the sprite when one is set.
//
//     {"type": "MenuGraphic", "title": "Crest", "sprite": "Art/Crest", "slotSize": [10, 10]}
//
// Fields: "graphicType" (Normal 0 default, DialoguePortrait 1, DocumentTexture 2,
// ObjectiveTexture 3; the last three show the sprite until speech, documents and objectives
// provide theirs), "sprite" (a sprite or picture resource), "tint" (default white).

#include "engine/render/Sprite.h"
#include "tavo/menus/MenuElement.h"

namespace Tavo {

enum class MenuGraphicType : int {
    Normal = 0,
    DialoguePortrait = 1,
    DocumentTexture = 2,
    ObjectiveTexture = 3
};

class MenuGraphic final : public MenuElement {
public:
    MenuGraphicType graphicType = MenuGraphicType::Normal;
    Engine::SpriteRef sprite;
    Engine::Color tint = Engine::Color::White();

    MenuGraphic() { isClickable = false; }

    bool BindUI(Menu& menu, Engine::SceneObject& canvasRoot) override;
    void DrawNative(const Menu& menu, float opacity, float depth) const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::MenuGraphicType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
