/*
 * Draws a frame's draw list with SDL's renderer, first the camera views and then the overlay
 * across the whole screen. Shapes become four-cornered polygons in a vertex batch, which is sent
 * when the texture, clip or viewport changes; text is copied straight from its own texture, after
 * the batch, to keep the drawing order. Positions have y pointing up from the bottom of the screen
 * and are flipped to SDL's downward y as they are queued. ok_ gathers failures over one Draw.
 */
#include "backends/sdl/SdlDrawListPresenter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaterialShading.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// A quad that repeats its texture more often than this is drawn clamped instead.
constexpr int kSdlMaxRepeatCells = 4096;

// The outer max keeps the size from going negative when the rectangles do not meet: 0..10 and
// 20..30 give 20..20, which later counts as empty.
Rect SdlPresenterIntersection(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.XMin(), b.XMin());
    const float yMin = std::max(a.YMin(), b.YMin());
    return Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(a.XMax(), b.XMax())),
                            std::max(yMin, std::min(a.YMax(), b.YMax())));
}

// The first pixel whose centre lies at or after `edge`, as the software renderer rounds.
int SdlPresenterFirstPixel(float edge) {
    // An edge at 10.5 gives 10 and one at 10.6 gives 11. Both sides of a rectangle round this way,
    // so neighbours sharing an edge neither overlap nor leave a gap. The clamp keeps the cast
    // within int.
    return static_cast<int>(std::ceil(std::clamp(edge - 0.5f, -1e9f, 1e9f)));
}

// Rounds to the nearest step, so 0.5 (127.5) becomes 128; values outside 0 to 1 end at 0 or 255.
std::uint8_t SdlPresenterByte(float v) {
    return static_cast<std::uint8_t>(std::lround(MathUtil::Clamp01(v) * 255.0f));
}

// A brightness factor in 256ths: 1.0 is 256, 1.5 is 384, and 16 times (4096) is the most.
int SdlPresenterBrighten(float v) {
    return std::clamp(static_cast<int>(std::lround(static_cast<double>(v) * 256.0)), 0, 16 * 256);
}

}  // namespace

SdlDrawListPresenter::SdlDrawListPresenter(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), texts_(renderer) {}

// For use between draws: a batch in progress still points at textures obtained from these caches.
void SdlDrawListPresenter::ForgetTextures() {
    textures_.Clear();
    texts_.Clear();
}

// SDL keeps the viewport, clip and blend mode between calls, so they are reset before the frame is
// cleared to black. Returns false if a checked SDL call failed, though the rest of the list is
// still drawn.
bool SdlDrawListPresenter::Draw(const DrawList& list) {
    ok_ = true;
    screenHeight_ = list.ScreenHeight();
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The SDL call stands to the left of && so that it still runs after an earlier failure; the
    // other updates of ok_ do the same.
    ok_ = SDL_RenderClear(renderer_) == 0 && ok_;
    const Rect screen(0, 0, static_cast<float>(list.ScreenWidth()), static_cast<float>(list.ScreenHeight()));
    auto covering = [](const Rect& r) {
        return Box{SdlPresenterFirstPixel(r.XMin()), SdlPresenterFirstPixel(r.YMin()),
                   SdlPresenterFirstPixel(r.XMax()), SdlPresenterFirstPixel(r.YMax())};
    };
    for (const CameraView& view : list.CameraViews()) {
        // A view may reach past the screen; only the visible part becomes the viewport, and a view
        // wholly outside is skipped.
        const Rect viewRect = SdlPresenterIntersection(view.pixelRect, screen);
        const Box viewport = covering(viewRect);
        if (viewport.Empty())
            continue;
        BeginViewport(viewport);
        if (view.clearFlags == CameraClearFlags::SolidColor) {
            const ColorBytes c = view.backgroundColor.ToBytes();
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
            // A null rectangle fills the current viewport, so the background stays inside this
            // view. Blending is off for it, and must come back on for the items.
            ok_ = SDL_RenderFillRect(renderer_, nullptr) == 0 && ok_;
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // untextured items blend
        }
        for (const Engine::DrawItem& item : view.items)
            DrawItem(item, covering(item.clip ? SdlPresenterIntersection(*item.clip, viewRect) : viewRect));
        Flush();
    }
    BeginViewport(covering(screen));
    for (const Engine::DrawItem* item : list.OverlayInDrawOrder())
        DrawItem(*item, covering(item->clip ? SdlPresenterIntersection(*item->clip, screen) : screen));
    Flush();
    // The caches hear of the frame's end only after the last Flush, because queued vertices use
    // their textures until then.
    textures_.EndFrame();
    texts_.EndFrame();
    return ok_;
}

// Queued vertices are relative to the old viewport, so they are drawn before it changes. With y0 =
// 100 and y1 = 300 on a screen 720 high, SDL's rectangle starts at 420 and is 200 high.
void SdlDrawListPresenter::BeginViewport(const Box& viewport) {
    Flush();
    viewport_ = viewport;
    const SDL_Rect rect{viewport.x0, screenHeight_ - viewport.y1, viewport.x1 - viewport.x0,
                        viewport.y1 - viewport.y0};
    ok_ = SDL_RenderSetViewport(renderer_, &rect) == 0 && ok_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Makes the next SetBatch set its clip again even if the numbers are unchanged, since SDL
    // measures the clip from the viewport.
    clipSet_ = false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlDrawListPresenter::DrawItem(const Engine::DrawItem& item, const Box& clip) {
    if (clip.Empty())
        return;
    if (const auto* quad = std::get_if<DrawQuad>(&item.shape)) {
        batchClipWanted_ = clip;
        AddQuad(*quad);
    } else if (const auto* line = std::get_if<DrawLine>(&item.shape)) {
        const Vector2 along = line->to - line->from;
        const float length = along.Magnitude();
        // A line without length has no direction, and would divide by zero below.
        if (length <= 0 || line->color.a <= 0)
            return;
        // Lines are at least one pixel wide. From (0,0) to (10,0) with width 4, half is 2 and the
        // normal is (0,2), so the corners lie at y = -2 and y = 2.
        const float half = std::max(line->width, 1.0f) * 0.5f;
        const Vector2 normal = Vector2{-along.y, along.x} * (half / length);
        const Vector2 p[4] = {line->from - normal, line->to - normal, line->to + normal, line->from + normal};
        const ColorBytes c = line->color.ToBytes();
        Vertex corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = {p[i].x, p[i].y, 0, 0, c.r, c.g, c.b, c.a};
        batchClipWanted_ = clip;
        AddPolygon(nullptr, corners);
    } else if (const auto* text = std::get_if<DrawText>(&item.shape)) {
        const SdlTextPlacement placed = texts_.Get(*text);
        if (!placed.texture)
            return;
        // SetBatch puts the clip in place; Flush then draws whatever is still queued, which
        // SetBatch leaves alone when texture and clip match. Without it, earlier shapes would land
        // on top of this text.
        SetBatch(nullptr, clip);
        Flush();
        const SDL_Rect target{placed.x - viewport_.x0, viewport_.y1 - (placed.y + placed.height),
                              placed.width, placed.height};
        SDL_SetTextureAlphaMod(placed.texture, placed.alpha);
        ok_ = SDL_RenderCopy(renderer_, placed.texture, nullptr, &target) == 0 && ok_;
    }
}

// Works out the quad's final colour and texture, then queues it whole or cut into one piece per
// texture repetition. DrawItem must have set batchClipWanted_ first. Invisible quads and those
// without an available texture queue nothing.
void SdlDrawListPresenter::AddQuad(const DrawQuad& quad) {
    const MaterialShading shading = ShadingFor(quad.material);
    const Color color = quad.color * shading.tint;
    if (color.a <= 0)
        return;
    SDL_Texture* texture = nullptr;
    bool brighten = false;
    if (quad.texture) {
        SdlTextureEffect effect;
        // Dissolve is held in 256ths: 0.5 becomes 128.
        effect.dissolveStep = static_cast<int>(std::lround(MathUtil::Clamp01(shading.dissolve) * 256.0f));
        if (effect.dissolveStep >= 256)
            return;  // every texel's noise is below the threshold
        // Vertex colours stop at 255, so a colour above 1 is handed to the texture instead and the
        // vertices stay white. All three channels move together: (1.5, 0.5, 1) becomes 384, 128
        // and 256. Alpha stays with the vertices.
        brighten = color.r > 1 || color.g > 1 || color.b > 1;
        if (brighten) {
            effect.brightenR = SdlPresenterBrighten(color.r);
            effect.brightenG = SdlPresenterBrighten(color.g);
            effect.brightenB = SdlPresenterBrighten(color.b);
        }
        texture = textures_.Get(*quad.texture, effect);
        if (!texture)
            return;
    }
    const std::uint8_t r = brighten ? 255 : SdlPresenterByte(color.r);
    const std::uint8_t g = brighten ? 255 : SdlPresenterByte(color.g);
    const std::uint8_t b = brighten ? 255 : SdlPresenterByte(color.b);
    const std::uint8_t a = SdlPresenterByte(color.a);
    const Vector2* p = quad.corners;
    const Rect& uv = quad.uv;
    auto vertex = [&](const Vector2& at, float u, float v) { return Vertex{at.x, at.y, u, v, r, g, b, a}; };
    const float u0 = uv.XMin(), u1 = uv.XMax(), v0 = uv.YMin(), v1 = uv.YMax();
    const bool inside =
        std::min(u0, u1) >= 0 && std::max(u0, u1) <= 1 && std::min(v0, v1) >= 0 && std::max(v0, v1) <= 1;
    // Counts the whole texture cells touched, for either direction of uv: 0.25 to 2.5 touches
    // cells 0, 1 and 2, so 3.
    const int cellsX = static_cast<int>(std::ceil(std::max(u0, u1)) - std::floor(std::min(u0, u1)));
    const int cellsY = static_cast<int>(std::ceil(std::max(v0, v1)) - std::floor(std::min(v0, v1)));
    // Equal ends are ruled out because the code below divides by their difference. 64 by 64 cells
    // still repeat, while 65 by 64 exceed the limit; the product is taken as long long so it
    // cannot overflow.
    const bool repeat = quad.texture && quad.texture->wrapMode == WrapMode::Repeat && !inside && u1 != u0 &&
                        v1 != v0 && cellsX > 0 && cellsY > 0 &&
                        static_cast<long long>(cellsX) * cellsY <= kSdlMaxRepeatCells;
    if (!repeat) {
        auto c = [](float t) { return MathUtil::Clamp01(t); };
        const Vertex corners[4] = {vertex(p[0], c(u0), c(v0)), vertex(p[1], c(u1), c(v0)),
                                   vertex(p[2], c(u1), c(v1)), vertex(p[3], c(u0), c(v1))};
        AddPolygon(texture, corners);
        return;
    }
    // One quad per repetition of the texture, each with uv in 0..1; corners placed by
    // interpolating the quad's own corners.
    auto at = [&](float s, float t) {
        return p[0] * ((1 - s) * (1 - t)) + p[1] * (s * (1 - t)) + p[2] * (s * t) + p[3] * ((1 - s) * t);
    };
    const int i0 = static_cast<int>(std::floor(std::min(u0, u1)));
    const int j0 = static_cast<int>(std::floor(std::min(v0, v1)));
    for (int j = j0; j < j0 + cellsY; ++j) {
        const float va = std::clamp(v0, static_cast<float>(j), static_cast<float>(j + 1));
        const float vb = std::clamp(v1, static_cast<float>(j), static_cast<float>(j + 1));
        if (va == vb)
            continue;
        const float ta = (va - v0) / (v1 - v0), tb = (vb - v0) / (v1 - v0);
        for (int i = i0; i < i0 + cellsX; ++i) {
            // Cuts the quad's range to this cell. For u from 0.25 to 2.5, cell 1 gets 1 to 2,
            // which lies from 1/3 to about 0.78 along the quad and has texture coordinates 0 to 1.
            // Mirrored ranges work too: 2 to 0 gives cell 0 the ends 1 and 0, from 0.5 to 1 along.
            const float ua = std::clamp(u0, static_cast<float>(i), static_cast<float>(i + 1));
            const float ub = std::clamp(u1, static_cast<float>(i), static_cast<float>(i + 1));
            if (ua == ub)
                continue;
            const float sa = (ua - u0) / (u1 - u0), sb = (ub - u0) / (u1 - u0);
            const float fi = static_cast<float>(i), fj = static_cast<float>(j);
            const Vertex corners[4] = {
                vertex(at(sa, ta), ua - fi, va - fj), vertex(at(sb, ta), ub - fi, va - fj),
                vertex(at(sb, tb), ub - fi, vb - fj), vertex(at(sa, tb), ua - fi, vb - fj)};
            AddPolygon(texture, corners);
        }
    }
}

void SdlDrawListPresenter::AddPolygon(SDL_Texture* texture, const Vertex* corners) {
    // Comes before the vertex count is read, since it may flush and empty the list, which would
    // leave the indices pointing past the end.
    SetBatch(texture, batchClipWanted_);
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        Vertex v = corners[i];
        v.x -= static_cast<float>(viewport_.x0);
        // With the viewport's y1 at 300, a corner at height 120 lands 180 below its top.
        v.y = static_cast<float>(viewport_.y1) - v.y;
        vertices_.push_back(v);
    }
    // Two triangles sharing the diagonal from corner 1 to corner 3; first shifts them past the
    // quads already in the batch.
    for (int offset : {0, 1, 3, 1, 2, 3})
        indices_.push_back(first + offset);
}

// Keeps consecutive polygons with the same texture and clip in one draw call. A change of either
// draws what is queued under the old settings before the new ones are stored.
void SdlDrawListPresenter::SetBatch(SDL_Texture* texture, const Box& clip) {
    const bool sameClip = clip.x0 == batchClip_.x0 && clip.y0 == batchClip_.y0 && clip.x1 == batchClip_.x1 &&
                          clip.y1 == batchClip_.y1;
    if (texture != batchTexture_ || !sameClip) {
        Flush();
        batchTexture_ = texture;
        batchClip_ = clip;
    }
    const bool clipCurrent = clipSet_ && clip.x0 == currentClip_.x0 && clip.y0 == currentClip_.y0 &&
                             clip.x1 == currentClip_.x1 && clip.y1 == currentClip_.y1;
    // The clip is changed only with nothing queued, as it would otherwise cut polygons meant for
    // the old one. After BeginViewport it is set again even for an equal rectangle.
    if (vertices_.empty() && !clipCurrent) {
        const SDL_Rect rect{clip.x0 - viewport_.x0, viewport_.y1 - clip.y1, clip.x1 - clip.x0,
                            clip.y1 - clip.y0};
        SDL_RenderSetClipRect(renderer_, &rect);
        currentClip_ = clip;
        clipSet_ = true;
    }
}

// Sends the batch in one call and empties it, even if the call fails, so a bad batch is not sent
// twice. An empty batch draws nothing.
void SdlDrawListPresenter::Flush() {
    if (!indices_.empty()) {
        const Vertex& v = vertices_.front();
        const int stride = static_cast<int>(sizeof(Vertex));
        // SDL reads positions, colours and texture coordinates from the same array, stepping one
        // Vertex at a time. The fields x and y, u and v, and r, g, b and a must therefore stay
        // next to each other in that order. A null texture draws plain colour.
        ok_ = SDL_RenderGeometryRaw(renderer_, batchTexture_, &v.x, stride,
                                    reinterpret_cast<const SDL_Color*>(&v.r), stride, &v.u, stride,
                                    static_cast<int>(vertices_.size()), indices_.data(),
                                    static_cast<int>(indices_.size()), static_cast<int>(sizeof(int))) == 0 &&
              ok_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace Engine
