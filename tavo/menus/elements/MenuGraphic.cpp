/*
 * Shows a sprite in one of two ways: BindUI hands it to the linked UI image once, while DrawNative
 * paints it in the element's own rectangle on each call. Both read the same sprite field, and both
 * cope with it being unset.
 */
#include "tavo/menus/elements/MenuGraphic.h"

#include "engine/render/ImmediateDraw.h"
#include "engine/ui/UiImage.h"
#include "tavo/menus/Menu.h"

namespace Tavo {

bool MenuGraphic::BindUI(Menu& menu, Engine::SceneObject& canvasRoot) {
    if (!MenuElement::BindUI(menu, canvasRoot))
        return false;
    Engine::SceneObject* object = LinkedObject();
    // Without a linked object there is nothing to fill, and binding still succeeds.
    if (!object)
        return true;
    auto* image = object->GetComponent<Engine::UiImage>();
    if (!image) {
        ReportMissingLinkedObject(menu, "Image");
        return false;
    }
    // With no sprite set, the image keeps the picture it already has.
    if (Engine::Sprite* picture = sprite.Get())
        image->sprite.Set(picture);
    return true;
}

void MenuGraphic::DrawNative(const Menu& menu, float opacity, float depth) const {
    (void)menu;
    const Engine::Sprite* picture = sprite.Get();
    Engine::Color colour = tint;
    // The menu's opacity scales the tint's own alpha, in a local copy so the field is unchanged:
    // an alpha of 0.5 at opacity 0.5 draws at 0.25.
    colour.a *= opacity;
    // The UV rectangle picks out the sprite's part of its texture. Without a sprite or texture,
    // the base class draws instead and gets the plain opacity, not the tint.
    if (picture && picture->GetTexture())
        Engine::ImmediateDraw::DrawTextureRegion(GetNativeRect(), picture->GetTexture(), picture->GetUvRect(),
                                                 colour, depth);
    else
        MenuElement::DrawNative(menu, opacity, depth);
}

void MenuGraphic::VisitFields(Engine::FieldVisitor& v) {
    MenuElement::VisitFields(v);
    v.Field("graphicType", graphicType);
    v.Field("sprite", sprite);
    v.Field("tint", tint);
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::MenuGraphicType>::Names() {
    // The array is static because the caller receives a span into it, not a copy.
    static constexpr EnumName names[] = {
        {0, "Normal"}, {1, "DialoguePortrait"}, {2, "DocumentTexture"}, {3, "ObjectiveTexture"}};
    return names;
}

}  // namespace Engine
