/*
 * Turns each drawing call into a DrawItem and adds it, with its depth, to the current render
 * system's draw list. Every call looks the list up afresh through Target, and does nothing when
 * there is none. The items carry no clip rectangle.
 */
#include "engine/render/ImmediateDraw.h"

#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

DrawList* Target() {
    if (RenderSystem* system = RenderSystem::Current())
        return &system->GetDrawList();
    // Set once for the life of the process, so the warning does not return even if a render system
    // is created and destroyed in between.
    static bool reported = false;
    if (!reported) {
        reported = true;
        Log::Warning("ImmediateDraw was called while no render system exists; the drawing is dropped");
    }
    return nullptr;
}

// Corners run from the bottom left through bottom right and top right to top left.
DrawQuad RectQuad(const Rect& r, const Texture* texture, const Rect& uv, const Color& color) {
    DrawQuad quad;
    quad.texture = texture;
    quad.corners[0] = {r.XMin(), r.YMin()};
    quad.corners[1] = {r.XMax(), r.YMin()};
    quad.corners[2] = {r.XMax(), r.YMax()};
    quad.corners[3] = {r.XMin(), r.YMax()};
    quad.uv = uv;
    quad.color = color;
    return quad;
}

}  // namespace

void ImmediateDraw::DrawTexture(const Rect& screenRect, const Texture* texture, const Color& color,
                                float depth) {
    DrawTextureRegion(screenRect, texture, {0, 0, 1, 1}, color, depth);
}

void ImmediateDraw::DrawTextureRegion(const Rect& screenRect, const Texture* texture, const Rect& uv,
                                      const Color& color, float depth) {
    if (DrawList* list = Target())
        list->AddImmediateItem(depth, DrawItem{RectQuad(screenRect, texture, uv, color), std::nullopt});
}

void ImmediateDraw::DrawLine(const Vector2& from, const Vector2& to, float width, const Color& color,
                             float depth) {
    // The qualified name is needed: inside this method a plain DrawLine means the method itself,
    // not the item type.
    if (DrawList* list = Target())
        list->AddImmediateItem(depth, DrawItem{Engine::DrawLine{from, to, width, color}, std::nullopt});
}

void ImmediateDraw::DrawLabel(const Rect& screenRect, std::string text, const Color& color, float size,
                              float depth, TextAlignment alignment) {
    // The list is looked up before the label is built, so a dropped call does no work on the text.
    DrawList* list = Target();
    if (!list)
        return;
    DrawText label;
    label.rect = screenRect;
    label.runs.push_back(TextRun{std::move(text), color, size, {}});
    label.alignment = alignment;
    list->AddImmediateItem(depth, DrawItem{std::move(label), std::nullopt});
}

void ImmediateDraw::DrawFullScreen(const Texture* texture, const Color& color, float depth) {
    DrawList* list = Target();
    if (!list)
        return;
    // Each side falls back to Screen on its own while the list has no positive size for it: a list
    // of 0 x 1080 gives Screen::Width() x 1080.
    const int w = list->ScreenWidth() > 0 ? list->ScreenWidth() : Screen::Width();
    const int h = list->ScreenHeight() > 0 ? list->ScreenHeight() : Screen::Height();
    const Rect whole(0, 0, static_cast<float>(w), static_cast<float>(h));
    list->AddImmediateItem(depth, DrawItem{RectQuad(whole, texture, {0, 0, 1, 1}, color), std::nullopt});
}

}  // namespace Engine
