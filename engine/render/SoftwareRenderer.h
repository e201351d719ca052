#pragma once
// Draws a DrawList into an RGBA8 frame on the CPU: the off-screen rendering of the headless
// backend (screenshots), and the fallback of the desktop backend when there is no GPU renderer.
//
// Quads are filled by scanlines with affine texture mapping (a quad that is not a parallelogram,
// from a perspective camera, is drawn as two triangles); textures are sampled nearest or bilinear
// as their filterMode says (or as set with SetSampling); everything is alpha-blended over what is
// below. The frame starts black; camera views are clipped to their viewports, other items to their
// clip rectangles and the screen.

#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace Engine {

// Draws text items; engine/platform/PlatformHooks.h installs the text module's one (drawing with the
// platform's glyphs) when a platform is installed.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // Draws `text` into `target`, touching no pixel outside `clip` (pixels of target).
    virtual void Draw(const DrawText& text, Image& target, const Rect& clip) = 0;
};

enum class SamplingMode : int {
    FromTexture = 0,  // each texture's filterMode
    Nearest = 1,
    Bilinear = 2,
};

class SoftwareRenderer {
public:
    // Draws the whole list into `frame`, which is resized to the list's screen size first.
    void Render(const DrawList& list, Image& frame) const;
    // Draws one item into `target`, nothing outside `clip`.
    void DrawItem(const Engine::DrawItem& item, Image& target, const Rect& clip) const;

    void SetSampling(SamplingMode mode) { sampling_ = mode; }
    SamplingMode GetSampling() const { return sampling_; }

    // The text rasteriser every software renderer uses; nullptr uninstalls. Text items are
    // skipped while none is installed.
    static void InstallTextRasterizer(std::shared_ptr<TextRasterizer> rasterizer);
    static TextRasterizer* InstalledTextRasterizer();

private:
    void DrawQuad(const Engine::DrawQuad& quad, Image& target, const Rect& clip) const;
    void DrawLine(const Engine::DrawLine& line, Image& target, const Rect& clip) const;

    SamplingMode sampling_ = SamplingMode::FromTexture;
};

}  // namespace Engine
