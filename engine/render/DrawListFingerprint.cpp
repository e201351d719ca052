/*
 * Boils a draw list down to one 64-bit number by feeding its fields, in a fixed order, through a
 * running hash. DrawListFingerprint walks the screen size, the camera views and then the overlay;
 * FingerprintItem adds one item at a time, and the mixer they share carries the state from word to
 * word. Order counts: the same items drawn in another order normally give another digest.
 */
#include "engine/render/DrawListFingerprint.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/render/MaterialShading.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// FNV-1a over 64-bit words, with a final mix; collisions only matter as a skipped redraw.
class FingerprintMixer {
public:
    void Word(std::uint64_t v) {
        state_ ^= v;
        state_ *= 0x100000001b3ull;
        // Multiplying carries differences only towards the high bits; the shift brings them back
        // down for the words that follow.
        state_ ^= state_ >> 29;
    }
    // Hashes the exact bits, so 0.0 and -0.0 count as different, which costs at most a needless
    // redraw.
    void Float(float f) { Word(std::bit_cast<std::uint32_t>(f)); }
    void Vec(const Vector2& v) {
        Float(v.x);
        Float(v.y);
    }
    void RectOf(const Rect& r) {
        Float(r.XMin());
        Float(r.YMin());
        Float(r.width);
        Float(r.height);
    }
    void ColorOf(const Color& c) {
        Float(c.r);
        Float(c.g);
        Float(c.b);
        Float(c.a);
    }
    // The length goes in first, so the runs "ab", "c" and "a", "bc" feed different words. An
    // 11-byte text gives three words: 11, its first 8 bytes, then the last 3 padded with zeros.
    void Text(std::string_view s) {
        Word(s.size());
        std::uint64_t chunk = 0;
        std::size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            std::memcpy(&chunk, s.data() + i, 8);
            Word(chunk);
        }
        // Cleared so that bytes of the last full chunk do not end up in the padding of the tail.
        chunk = 0;
        std::memcpy(&chunk, s.data() + i, s.size() - i);
        Word(chunk);
    }
    std::uint64_t Value() const {
        std::uint64_t h = state_;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return h;
    }

private:
    // Must not start at zero: leading zero words would then leave the state at zero and go
    // unnoticed.
    std::uint64_t state_ = 0xcbf29ce484222325ull;
};

void FingerprintItem(FingerprintMixer& m, const DrawItem& item) {
    // The kind of shape comes first, which keeps a quad and a line holding the same numbers apart.
    m.Word(item.shape.index());
    if (const auto* quad = std::get_if<DrawQuad>(&item.shape)) {
        for (const Vector2& corner : quad->corners)
            m.Vec(corner);
        m.RectOf(quad->uv);
        m.ColorOf(quad->color);
        if (quad->texture) {
            // The pixels themselves are not read, so a change to them shows only through the
            // texture's version.
            m.Word(static_cast<std::uint64_t>(quad->texture->GetInstanceId()));
            m.Word(quad->texture->GetVersion());
            m.Word(static_cast<std::uint64_t>(quad->texture->filterMode) * 2 +
                   static_cast<std::uint64_t>(quad->texture->wrapMode));
        } else {
            m.Word(0);
        }
        // Hashes the resolved shading rather than the material's version, so setting a property
        // that ShadingFor ignores causes no redraw.
        const MaterialShading shading = ShadingFor(quad->material);
        m.ColorOf(shading.tint);
        m.Float(shading.dissolve);
    } else if (const auto* line = std::get_if<DrawLine>(&item.shape)) {
        m.Vec(line->from);
        m.Vec(line->to);
        m.Float(line->width);
        m.ColorOf(line->color);
    } else if (const auto* text = std::get_if<DrawText>(&item.shape)) {
        m.RectOf(text->rect);
        m.Word(static_cast<std::uint64_t>(text->alignment) * 2 + (text->wrap ? 1 : 0));
        m.Word(text->runs.size());
        for (const TextRun& run : text->runs) {
            m.Text(run.text);
            m.ColorOf(run.color);
            m.Float(run.size);
            m.Vec(run.offset);
        }
    }
    m.Word(item.clip ? 1 : 0);
    if (item.clip)
        m.RectOf(*item.clip);
}

}  // namespace

std::uint64_t DrawListFingerprint(const DrawList& list) {
    FingerprintMixer m;
    m.Word(static_cast<std::uint64_t>(list.ScreenWidth()));
    m.Word(static_cast<std::uint64_t>(list.ScreenHeight()));
    m.Word(list.CameraViews().size());
    for (const CameraView& view : list.CameraViews()) {
        m.RectOf(view.pixelRect);
        m.Word(static_cast<std::uint64_t>(view.clearFlags));
        m.ColorOf(view.backgroundColor);
        // The count marks where this view's items end, so an item moving to the next view changes
        // the digest.
        m.Word(view.items.size());
        for (const DrawItem& item : view.items)
            FingerprintItem(m, item);
    }
    const std::vector<const DrawItem*> overlay = list.OverlayInDrawOrder();
    m.Word(overlay.size());
    for (const DrawItem* item : overlay)
        FingerprintItem(m, *item);
    return m.Value();
}

}  // namespace Engine
