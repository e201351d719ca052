/*
 * Fills a type registry with the interface's components, after the core and render types. Each
 * entry ties a C++ class to its registered name, its base and the methods callable by name. Within
 * the list a base stands before the types derived from it, as Graphic does before Image and Text.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/CoreTypes.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Typewriter.h"
#include "engine/ui/UiImage.h"

namespace Engine {
void RegisterUiTypes(TypeRegistry& registry) {
    // RectTransform is the first type registered below, so finding it means this list has already
    // been run on the registry.
    if (registry.Find<RectTransform>())
        return;
    // Component is named as a base throughout the list but is not registered in it.
    RegisterEngineCoreTypes(registry);
    RegisterRenderTypes(registry);
    const TypeKind component = TypeKind::Component;

    registry.Register<RectTransform>("RectTransform", component).Base<Component>();
    registry.Register<Canvas>("Canvas", component).Base<Component>();
    registry.Register<CanvasScaler>("CanvasScaler", component).Base<Component>();
    registry.Register<CanvasGroup>("CanvasGroup", component).Base<Component>();
    registry.Register<RectMask2D>("RectMask2D", component).Base<Component>();

    registry.Register<Graphic>("Graphic", component).Base<Component>();
    // Content knows this class as "Image", not by its C++ name; changing the string would break
    // content that uses it.
    registry.Register<UiImage>("Image", component).Base<Graphic>();
    registry.Register<RawImage>("RawImage", component).Base<Graphic>();
    // A text set by this method differs from what a Typewriter last gave the Text, which is how
    // the Typewriter notices it and starts typing.
    registry.Register<Text>("Text", component).Base<Graphic>().Method("SetText", &Text::SetText);
    registry.Register<Typewriter>("Typewriter", component)
        .Base<Component>()
        .Method("ShowText", &Typewriter::ShowText)
        .Method("SkipToEnd", &Typewriter::SkipToEnd);

    // Registered ahead of Button, Toggle, Slider and InputField, which all name it as their base.
    registry.Register<Selectable>("Selectable", component)
        .Base<Component>()
        .Method("Select", &Selectable::Select);
    registry.Register<Button>("Button", component).Base<Selectable>().Method("Press", &Button::Press);
    registry.Register<Toggle>("Toggle", component).Base<Selectable>();
    registry.Register<ToggleGroup>("ToggleGroup", component).Base<Component>();
    registry.Register<Slider>("Slider", component).Base<Selectable>().Method("SetValue", &Slider::SetValue);
    // This "SetText" is InputField's own function, separate from the one registered on Text under
    // the same name.
    registry.Register<InputField>("InputField", component)
        .Base<Selectable>()
        .Method("SetText", &InputField::SetText);
    registry.Register<ScrollRect>("ScrollRect", component).Base<Component>();

    registry.Register<LayoutElement>("LayoutElement", component).Base<Component>();
    // The vertical and horizontal groups below use this entry as their base.
    registry.Register<LayoutGroup>("LayoutGroup", component).Base<Component>();
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup", component).Base<LayoutGroup>();
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", component).Base<LayoutGroup>();
    registry.Register<ContentSizeFitter>("ContentSizeFitter", component).Base<Component>();

    registry.Register<EventSystem>("EventSystem", component).Base<Component>();
}

}  // namespace Engine
