#include "engine/render/detail/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/MathUtil.h"

namespace Engine::detail {
namespace {

constexpr int kFixedShift = 16;
constexpr double kFixedOne = 65536.0;

// Colour multipliers in 1/256 steps; colours above 1 brighten (clamped per pixel).
struct Tint {
    int r, g, b, a;
    explicit Tint(const Color& c)
        : r(Scale(c.r, 16 * 256)), g(Scale(c.g, 16 * 256)), b(Scale(c.b, 16 * 256)), a(Scale(c.a, 256)) {}
    static int Scale(float v, int max) {
        return std::clamp(static_cast<int>(std::lround(static_cast<double>(v) * 256.0)), 0, max);
    }
};

inline int MulTint(int value, int tint) {
    return std::min(255, (value * tint + 128) >> 8);
}

inline void Blend(ColorBytes& d, int r, int g, int b, int a) {
    if (a >= 255) {
        d = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
        return;
    }
    if (a <= 0)
        return;
    const int ia = 255 - a;
    d.r = static_cast<std::uint8_t>((r * a + d.r * ia + 127) / 255);
    d.g = static_cast<std::uint8_t>((g * a + d.g * ia + 127) / 255);
    d.b = static_cast<std::uint8_t>((b * a + d.b * ia + 127) / 255);
    d.a = static_cast<std::uint8_t>(a + (d.a * ia + 127) / 255);
}

inline int WrapOrClamp(std::int64_t i, int size, bool repeat) {
    if (repeat) {
        const auto r = static_cast<int>(i % size);
        return r < 0 ? r + size : r;
    }
    return static_cast<int>(std::clamp<std::int64_t>(i, 0, size - 1));
}

struct SpanSetup {
    const FillStyle& style;
    Tint tint;
    int dissolveThreshold;  // 0..256; texels with noise below it vanish
};

void SolidSpan(ColorBytes* dst, int count, const SpanSetup& s) {
    const ColorBytes c = s.style.color.ToBytes();
    for (int i = 0; i < count; ++i)
        Blend(dst[i], c.r, c.g, c.b, c.a);
}

template <bool kBilinear>
void TexturedSpan(ColorBytes* dst, int count, double texelX, double texelY, double stepX, double stepY,
                  const SpanSetup& s) {
    const Image& tex = *s.style.texture;
    const bool repeat = s.style.repeat;
    const int w = tex.width;
    const int h = tex.height;
    const Tint& tint = s.tint;
    const bool dissolve = s.dissolveThreshold > 0;
    const double offset = kBilinear ? 0.5 : 0.0;  // bilinear weights are measured from texel centres
    std::int64_t fx = std::llround((texelX - offset) * kFixedOne);
    std::int64_t fy = std::llround((texelY - offset) * kFixedOne);
    const std::int64_t dfx = std::llround(stepX * kFixedOne);
    const std::int64_t dfy = std::llround(stepY * kFixedOne);
    for (int i = 0; i < count; ++i, fx += dfx, fy += dfy) {
        const std::int64_t ix = fx >> kFixedShift;
        const std::int64_t iy = fy >> kFixedShift;
        int r, g, b, a;
        int noiseX, noiseY;
        if constexpr (kBilinear) {
            const int wx = static_cast<int>((fx >> 8) & 255);
            const int wy = static_cast<int>((fy >> 8) & 255);
            const int x0 = WrapOrClamp(ix, w, repeat), x1 = WrapOrClamp(ix + 1, w, repeat);
            const int y0 = WrapOrClamp(iy, h, repeat), y1 = WrapOrClamp(iy + 1, h, repeat);
            const ColorBytes& c00 = tex.At(x0, y0);
            const ColorBytes& c10 = tex.At(x1, y0);
            const ColorBytes& c01 = tex.At(x0, y1);
            const ColorBytes& c11 = tex.At(x1, y1);
            auto mix = [wx, wy](int v00, int v10, int v01, int v11) {
                const int bottom = v00 * (256 - wx) + v10 * wx;
                const int top = v01 * (256 - wx) + v11 * wx;
                return (bottom * (256 - wy) + top * wy + 32768) >> 16;
            };
            r = mix(c00.r, c10.r, c01.r, c11.r);
            g = mix(c00.g, c10.g, c01.g, c11.g);
            b = mix(c00.b, c10.b, c01.b, c11.b);
            a = mix(c00.a, c10.a, c01.a, c11.a);
            noiseX = x0;
            noiseY = y0;
        } else {
            const int x = WrapOrClamp(ix, w, repeat);
            const int y = WrapOrClamp(iy, h, repeat);
            const ColorBytes& c = tex.At(x, y);
            r = c.r;
            g = c.g;
            b = c.b;
            a = c.a;
            noiseX = x;
            noiseY = y;
        }
        if (a == 0)
            continue;
        if (dissolve && DissolveNoise(noiseX, noiseY) < s.dissolveThreshold)
            continue;
        Blend(dst[i], MulTint(r, tint.r), MulTint(g, tint.g), MulTint(b, tint.b), MulTint(a, tint.a));
    }
}

}  // namespace

PixelBox PixelBox::Covering(const Rect& rect) {
    auto first = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); };
    return {first(rect.XMin()), first(rect.YMin()), first(rect.XMax()), first(rect.YMax())};
}

PixelBox PixelBox::Intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

bool MakeTexelMap(const Vector2& p0, const Vector2& p1, const Vector2& p2, const Vector2& t0,
                  const Vector2& t1, const Vector2& t2, TexelMap& out) {
    const Vector2 e1 = p1 - p0;
    const Vector2 e2 = p2 - p0;
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(det) < 1e-6f)
        return false;
    const Vector2 f1 = t1 - t0;
    const Vector2 f2 = t2 - t0;
    out.dx = (f1 * e2.y - f2 * e1.y) / det;
    out.dy = (f2 * e1.x - f1 * e2.x) / det;
    out.origin = t0 - out.dx * p0.x - out.dy * p0.y;
    return true;
}

void FillConvex(const Vector2* points, int count, const TexelMap& map, const FillStyle& style, Image& target,
                const PixelBox& clip) {
    const PixelBox box = clip.Intersect({0, 0, target.width, target.height});
    if (box.Empty() || count < 3)
        return;
    if (style.texture && style.texture->Empty())
        return;
    float yMin = points[0].y, yMax = points[0].y;
    for (int i = 1; i < count; ++i) {
        yMin = std::min(yMin, points[i].y);
        yMax = std::max(yMax, points[i].y);
    }
    const int rowStart = std::max(box.y0, static_cast<int>(std::ceil(yMin - 0.5f)));
    const int rowEnd = std::min(box.y1, static_cast<int>(std::ceil(yMax - 0.5f)));
    const SpanSetup setup{style, Tint(style.color),
                          static_cast<int>(std::lround(MathUtil::Clamp01(style.dissolve) * 256.0f))};
    for (int y = rowStart; y < rowEnd; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float xl = MathUtil::Infinity;
        float xr = -MathUtil::Infinity;
        for (int i = 0; i < count; ++i) {
            Vector2 lo = points[i];
            Vector2 hi = points[(i + 1) % count];
            if (lo.y == hi.y)
                continue;
            // Ordered the same way whichever polygon the edge belongs to, so shared edges give the
            // same crossing.
            if (lo.y > hi.y || (lo.y == hi.y && lo.x > hi.x))
                std::swap(lo, hi);
            if (yc < lo.y || yc >= hi.y)
                continue;
            const float x = lo.x + (yc - lo.y) * (hi.x - lo.x) / (hi.y - lo.y);
            xl = std::min(xl, x);
            xr = std::max(xr, x);
        }
        if (!(xl <= xr))
            continue;
        const int x0 = std::max(box.x0, static_cast<int>(std::ceil(xl - 0.5f)));
        const int x1 = std::min(box.x1, static_cast<int>(std::ceil(xr - 0.5f)));
        if (x0 >= x1)
            continue;
        ColorBytes* dst = &target.At(x0, y);
        if (!style.texture) {
            SolidSpan(dst, x1 - x0, setup);
            continue;
        }
        const double xc = static_cast<double>(x0) + 0.5;
        const double texelX = map.origin.x + map.dx.x * xc + map.dy.x * yc;
        const double texelY = map.origin.y + map.dx.y * xc + map.dy.y * yc;
        if (style.bilinear) {
            TexturedSpan<true>(dst, x1 - x0, texelX, texelY, map.dx.x, map.dx.y, setup);
        } else {
            TexturedSpan<false>(dst, x1 - x0, texelX, texelY, map.dx.x, map.dx.y, setup);
        }
    }
}

void ClearBox(Image& target, const PixelBox& box, ColorBytes color) {
    const PixelBox b = box.Intersect({0, 0, target.width, target.height});
    color.a = 255;
    for (int y = b.y0; y < b.y1; ++y)
        std::fill_n(&target.At(b.x0, y), b.x1 - b.x0, color);
}

}  // namespace Engine::detail
