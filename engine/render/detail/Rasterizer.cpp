#include "engine/render/detail/Rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/math/MathUtil.h"

namespace Engine::detail {
namespace {

constexpr int kFixedShift = 16;
constexpr double kFixedOne = 65536.0;

// Rounding without library calls: these run once per scanline or span, thousands of times a frame.
// The index of the first pixel whose centre lies at or after `edge`: ceil(edge - 0.5).
inline int FirstPixelAt(float edge) {
    const float v = std::clamp(edge - 0.5f, -1e9f, 1e9f);
    const auto i = static_cast<int>(v);
    return static_cast<float>(i) < v ? i + 1 : i;
}

// `value` in 16.16 fixed point, rounded to the nearest step.
inline std::int64_t ToFixed(double value) {
    const double v = std::clamp(value * kFixedOne + 0.5, -1e15, 1e15);
    const auto i = static_cast<std::int64_t>(v);
    return static_cast<double>(i) > v ? i - 1 : i;
}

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

// The per-pixel helpers below are forced inline: the span loops grew past what compilers inline
// on their own, and a call per pixel cost a third of the time.

// Pixels handled as one 32-bit word: r in bits 0-7, g 8-15, b 16-23, a 24-31. On little-endian
// machines that is the byte order in memory, so a pixel moves as one word (compilers do not
// always merge the four byte moves, and split stores cost a third of the blending time).
static_assert(sizeof(ColorBytes) == 4, "a pixel is four bytes");

inline std::uint32_t Load(const ColorBytes& c) {
    if constexpr (std::endian::native == std::endian::little) {
        return std::bit_cast<std::uint32_t>(c);
    } else {
        return std::uint32_t(c.r) | (std::uint32_t(c.g) << 8) | (std::uint32_t(c.b) << 16) |
               (std::uint32_t(c.a) << 24);
    }
}

inline void Store(ColorBytes& c, std::uint32_t word) {
    if constexpr (std::endian::native == std::endian::little) {
        c = std::bit_cast<ColorBytes>(word);
    } else {
        c = {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
             static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
    }
}

inline std::uint32_t Pack(int r, int g, int b, int a) {
    ColorBytes c{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                 static_cast<std::uint8_t>(a)};
    return Load(c);
}

// A pixel spread over 64 bits, one channel per 16-bit lane (r, b, g, a from the bottom), so one
// multiplication weighs all four channels.
inline std::uint64_t Spread(std::uint32_t p) {
    return (std::uint64_t(p) & 0x00FF00FFu) | ((std::uint64_t(p) & 0xFF00FF00u) << 24);
}

inline std::uint32_t Gather(std::uint64_t v) {
    return static_cast<std::uint32_t>(v | (v >> 24));
}

constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;

// `source` (its own alpha ignored) over `d` at opacity a (1..254): each channel becomes
// (s * a + d * (255 - a)) / 255 rounded, so the alpha becomes a + d.a * (255 - a) / 255. A lane
// stays below 65536 throughout.
[[gnu::always_inline]] inline std::uint32_t BlendWord(std::uint32_t d, std::uint32_t source,
                                                      std::uint32_t a) {
    // s * a + d * (255 - a) as d * 255 + (s - d) * a: one multiplication. Lanes of s - d may
    // borrow from each other, but the whole sum has every lane in range, and wrapping 64-bit
    // arithmetic gives exactly that sum.
    const std::uint64_t s = Spread(source | 0xFF000000u), dd = Spread(d);
    const std::uint64_t v = (dd << 8) - dd + (s - dd) * a + 0x0080008000800080ull;
    return Gather(((v + ((v >> 8) & kLanes)) >> 8) & kLanes);
}

[[gnu::always_inline]] inline void BlendPixel(ColorBytes& d, std::uint32_t source, std::uint32_t a) {
    if (a >= 255) {
        Store(d, source | 0xFF000000u);
    } else if (a > 0) {
        Store(d, BlendWord(Load(d), source, a));
    }
}

enum class TintKind { None, AlphaOnly, Full };

// The texel after the tint, and its opacity.
template <TintKind kTint>
[[gnu::always_inline]] inline void Tinted(std::uint32_t texel, const Tint& tint, std::uint32_t& colour,
                                          std::uint32_t& alpha) {
    if constexpr (kTint == TintKind::None) {
        colour = texel;
        alpha = texel >> 24;
    } else if constexpr (kTint == TintKind::AlphaOnly) {
        colour = texel;
        alpha = ((texel >> 24) * static_cast<std::uint32_t>(tint.a) + 128u) >> 8;
    } else {
        ColorBytes c;
        Store(c, texel);
        colour = Pack(MulTint(c.r, tint.r), MulTint(c.g, tint.g), MulTint(c.b, tint.b), 0);
        alpha = static_cast<std::uint32_t>(MulTint(c.a, tint.a));
    }
}

TintKind KindOf(const Tint& tint) {
    if (tint.r == 256 && tint.g == 256 && tint.b == 256)
        return tint.a == 256 ? TintKind::None : TintKind::AlphaOnly;
    return TintKind::Full;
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

// One span in fixed-point texel coordinates: start (fx, fy), step (dfx, dfy) per pixel.
struct SpanWalk {
    std::int64_t fx, fy, dfx, dfy;
};

void SolidSpan(ColorBytes* dst, int count, const SpanSetup& s) {
    const ColorBytes c = s.style.color.ToBytes();
    const std::uint32_t colour = Load(c);
    for (int i = 0; i < count; ++i)
        BlendPixel(dst[i], colour, c.a);
}

// The common case: nearest sampling along one texture row (an unrotated quad), clamped texels,
// no dissolve. The texture is read through local pointers because the byte-sized writes to the
// frame could otherwise alias them and force reloads.
template <TintKind kTint, bool kClamp>
void NearestRowSpan(ColorBytes* dst, int count, const ColorBytes* row, int width, std::int64_t fx,
                    std::int64_t dfx, const Tint& tint) {
    for (int i = 0; i < count; ++i, fx += dfx) {
        auto x = static_cast<int>(fx >> kFixedShift);
        if constexpr (kClamp)
            x = std::clamp(x, 0, width - 1);
        std::uint32_t colour, alpha;
        Tinted<kTint>(Load(row[x]), tint, colour, alpha);
        BlendPixel(dst[i], colour, alpha);
    }
}

// The pixels [begin, end) of a span whose fixed-point coordinate fx + i * dfx stays in [lo, hi):
// those can be sampled without clamping. The coordinate is linear in i, so they are contiguous.
struct InsideRange {
    int begin;
    int end;
};

InsideRange FindInside(std::int64_t fx, std::int64_t dfx, int count, std::int64_t lo, std::int64_t hi) {
    auto inside = [&](int i) {
        const std::int64_t v = fx + dfx * i;
        return v >= lo && v < hi;
    };
    if (count <= 0)
        return {0, 0};
    if (inside(0) && inside(count - 1))
        return {0, count};
    // First guess from the line, then corrected by testing, so rounding cannot put a pixel on
    // the wrong side.
    auto guess = [&](std::int64_t target) -> int {
        if (dfx == 0)
            return 0;
        const double i = static_cast<double>(target - fx) / static_cast<double>(dfx);
        return static_cast<int>(std::clamp(i, 0.0, static_cast<double>(count)));
    };
    int begin = dfx >= 0 ? guess(lo) : guess(hi - 1);
    begin = std::clamp(begin, 0, count);
    while (begin > 0 && inside(begin - 1))
        --begin;
    while (begin < count && !inside(begin))
        ++begin;
    int end = dfx >= 0 ? guess(hi) : guess(lo);
    end = std::clamp(end, begin, count);
    while (end < count && inside(end))
        ++end;
    while (end > begin && !inside(end - 1))
        --end;
    return {begin, end};
}

template <TintKind kTint>
void NearestRow(ColorBytes* dst, int count, const Image& tex, const SpanWalk& walk, const Tint& tint) {
    const int y = std::clamp(static_cast<int>(walk.fy >> kFixedShift), 0, tex.height - 1);
    const ColorBytes* row = tex.pixels.data() + static_cast<std::size_t>(y) * tex.width;
    const InsideRange in =
        FindInside(walk.fx, walk.dfx, count, 0, static_cast<std::int64_t>(tex.width) << kFixedShift);
    const std::int64_t fx = walk.fx, dfx = walk.dfx;
    NearestRowSpan<kTint, true>(dst, in.begin, row, tex.width, fx, dfx, tint);
    NearestRowSpan<kTint, false>(dst + in.begin, in.end - in.begin, row, tex.width, fx + dfx * in.begin, dfx,
                                 tint);
    NearestRowSpan<kTint, true>(dst + in.end, count - in.end, row, tex.width, fx + dfx * in.end, dfx, tint);
}

// Nearest sampling along any direction (a rotated quad), clamped texels, no repeat or dissolve.
template <TintKind kTint, bool kClamp>
void NearestAffineSpan(ColorBytes* dst, int count, const Image& tex, SpanWalk walk, const Tint& tint) {
    const ColorBytes* texels = tex.pixels.data();
    const int w = tex.width;
    const int h = tex.height;
    for (int i = 0; i < count; ++i, walk.fx += walk.dfx, walk.fy += walk.dfy) {
        auto x = static_cast<int>(walk.fx >> kFixedShift);
        auto y = static_cast<int>(walk.fy >> kFixedShift);
        if constexpr (kClamp) {
            x = std::clamp(x, 0, w - 1);
            y = std::clamp(y, 0, h - 1);
        }
        std::uint32_t colour, alpha;
        Tinted<kTint>(Load(texels[static_cast<std::size_t>(y) * w + x]), tint, colour, alpha);
        BlendPixel(dst[i], colour, alpha);
    }
}

template <TintKind kTint>
void NearestAffine(ColorBytes* dst, int count, const Image& tex, const SpanWalk& walk, const Tint& tint) {
    const InsideRange inX =
        FindInside(walk.fx, walk.dfx, count, 0, static_cast<std::int64_t>(tex.width) << kFixedShift);
    const InsideRange inY =
        FindInside(walk.fy, walk.dfy, count, 0, static_cast<std::int64_t>(tex.height) << kFixedShift);
    const int begin = std::max(inX.begin, inY.begin);
    const int end = std::max(begin, std::min(inX.end, inY.end));
    auto from = [&walk](int i) {
        return SpanWalk{walk.fx + walk.dfx * i, walk.fy + walk.dfy * i, walk.dfx, walk.dfy};
    };
    NearestAffineSpan<kTint, true>(dst, begin, tex, walk, tint);
    NearestAffineSpan<kTint, false>(dst + begin, end - begin, tex, from(begin), tint);
    NearestAffineSpan<kTint, true>(dst + end, count - end, tex, from(end), tint);
}

// Four spread channels blended at once: x * (256 - w) / 256 + y * w / 256, w in 0..256.
[[gnu::always_inline]] inline std::uint64_t Lerp8(std::uint64_t x, std::uint64_t y, std::uint64_t w) {
    // x * (256 - w) + y * w, below 65536 in each lane, as x * 256 + (y - x) * w (see BlendWord).
    return (((x << 8) + (y - x) * w) >> 8) & kLanes;
}

// The texel blended from four: each row across by wx first, then the rows by wy.
[[gnu::always_inline]] inline std::uint32_t Bilinear(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01,
                                                     std::uint32_t p11, std::uint32_t wx, std::uint32_t wy) {
    // Four equal texels blend to themselves (flat areas of a picture): no arithmetic needed.
    if (((p00 ^ p10) | (p00 ^ p01) | (p00 ^ p11)) == 0)
        return p00;
    const std::uint64_t bottom = Lerp8(Spread(p00), Spread(p10), wx);
    const std::uint64_t top = Lerp8(Spread(p01), Spread(p11), wx);
    return Gather(Lerp8(bottom, top, wy));
}

// Bilinear sampling between two texture rows (an unrotated quad), no repeat or dissolve.
template <TintKind kTint, bool kClamp>
void BilinearRowSpan(ColorBytes* dst, int count, const ColorBytes* row0, const ColorBytes* row1,
                     std::uint32_t wy, int width, std::int64_t fx, std::int64_t dfx, const Tint& tint) {
    for (int i = 0; i < count; ++i, fx += dfx) {
        auto x0 = static_cast<int>(fx >> kFixedShift);
        auto x1 = x0 + 1;
        if constexpr (kClamp) {
            x0 = std::clamp(x0, 0, width - 1);
            x1 = std::clamp(x1, 0, width - 1);
        }
        const auto wx = static_cast<std::uint32_t>((fx >> 8) & 255);
        const std::uint32_t p00 = Load(row0[x0]), p10 = Load(row0[x1]);
        const std::uint32_t p01 = Load(row1[x0]), p11 = Load(row1[x1]);
        // Four clear texels blend to clear: nothing to draw (common around sprites).
        if (((p00 | p10 | p01 | p11) >> 24) == 0)
            continue;
        std::uint32_t colour, alpha;
        Tinted<kTint>(Bilinear(p00, p10, p01, p11, wx, wy), tint, colour, alpha);
        BlendPixel(dst[i], colour, alpha);
    }
}

template <TintKind kTint>
void BilinearRow(ColorBytes* dst, int count, const Image& tex, const SpanWalk& walk, const Tint& tint) {
    const auto iy = static_cast<int>(walk.fy >> kFixedShift);
    const auto wy = static_cast<std::uint32_t>((walk.fy >> 8) & 255);
    const int y0 = std::clamp(iy, 0, tex.height - 1);
    const int y1 = std::clamp(iy + 1, 0, tex.height - 1);
    const ColorBytes* row0 = tex.pixels.data() + static_cast<std::size_t>(y0) * tex.width;
    const ColorBytes* row1 = tex.pixels.data() + static_cast<std::size_t>(y1) * tex.width;
    // x0 and x0 + 1 both inside the row.
    const InsideRange in =
        FindInside(walk.fx, walk.dfx, count, 0, static_cast<std::int64_t>(tex.width - 1) << kFixedShift);
    const std::int64_t fx = walk.fx, dfx = walk.dfx;
    const int w = tex.width;
    BilinearRowSpan<kTint, true>(dst, in.begin, row0, row1, wy, w, fx, dfx, tint);
    BilinearRowSpan<kTint, false>(dst + in.begin, in.end - in.begin, row0, row1, wy, w, fx + dfx * in.begin,
                                  dfx, tint);
    BilinearRowSpan<kTint, true>(dst + in.end, count - in.end, row0, row1, wy, w, fx + dfx * in.end, dfx,
                                 tint);
}

// Bilinear sampling along any direction (a rotated quad), clamped texels, no repeat or dissolve.
template <TintKind kTint, bool kClamp>
void BilinearAffineSpan(ColorBytes* dst, int count, const Image& tex, SpanWalk walk, const Tint& tint) {
    const ColorBytes* texels = tex.pixels.data();
    const int w = tex.width;
    const int h = tex.height;
    for (int i = 0; i < count; ++i, walk.fx += walk.dfx, walk.fy += walk.dfy) {
        auto x0 = static_cast<int>(walk.fx >> kFixedShift);
        auto y0 = static_cast<int>(walk.fy >> kFixedShift);
        auto x1 = x0 + 1;
        auto y1 = y0 + 1;
        if constexpr (kClamp) {
            x0 = std::clamp(x0, 0, w - 1);
            x1 = std::clamp(x1, 0, w - 1);
            y0 = std::clamp(y0, 0, h - 1);
            y1 = std::clamp(y1, 0, h - 1);
        }
        const ColorBytes* row0 = texels + static_cast<std::size_t>(y0) * w;
        const ColorBytes* row1 = texels + static_cast<std::size_t>(y1) * w;
        const std::uint32_t p00 = Load(row0[x0]), p10 = Load(row0[x1]);
        const std::uint32_t p01 = Load(row1[x0]), p11 = Load(row1[x1]);
        if (((p00 | p10 | p01 | p11) >> 24) == 0)
            continue;
        const auto wx = static_cast<std::uint32_t>((walk.fx >> 8) & 255);
        const auto wy = static_cast<std::uint32_t>((walk.fy >> 8) & 255);
        std::uint32_t colour, alpha;
        Tinted<kTint>(Bilinear(p00, p10, p01, p11, wx, wy), tint, colour, alpha);
        BlendPixel(dst[i], colour, alpha);
    }
}

template <TintKind kTint>
void BilinearAffine(ColorBytes* dst, int count, const Image& tex, const SpanWalk& walk, const Tint& tint) {
    // Both texels of each pair inside the texture.
    const InsideRange inX =
        FindInside(walk.fx, walk.dfx, count, 0, static_cast<std::int64_t>(tex.width - 1) << kFixedShift);
    const InsideRange inY =
        FindInside(walk.fy, walk.dfy, count, 0, static_cast<std::int64_t>(tex.height - 1) << kFixedShift);
    const int begin = std::max(inX.begin, inY.begin);
    const int end = std::max(begin, std::min(inX.end, inY.end));
    auto from = [&walk](int i) {
        return SpanWalk{walk.fx + walk.dfx * i, walk.fy + walk.dfy * i, walk.dfx, walk.dfy};
    };
    BilinearAffineSpan<kTint, true>(dst, begin, tex, walk, tint);
    BilinearAffineSpan<kTint, false>(dst + begin, end - begin, tex, from(begin), tint);
    BilinearAffineSpan<kTint, true>(dst + end, count - end, tex, from(end), tint);
}

// Everything else: repeating or dissolving.
template <bool kBilinear, TintKind kTint>
void GeneralSpan(ColorBytes* dst, int count, SpanWalk walk, const SpanSetup& s) {
    const Image& tex = *s.style.texture;
    const ColorBytes* texels = tex.pixels.data();
    const bool repeat = s.style.repeat;
    const int w = tex.width;
    const int h = tex.height;
    const Tint tint = s.tint;
    const int threshold = s.dissolveThreshold;
    auto at = [texels, w](int x, int y) -> const ColorBytes& {
        return texels[static_cast<std::size_t>(y) * w + x];
    };
    for (int i = 0; i < count; ++i, walk.fx += walk.dfx, walk.fy += walk.dfy) {
        const std::int64_t ix = walk.fx >> kFixedShift;
        const std::int64_t iy = walk.fy >> kFixedShift;
        ColorBytes c;
        int noiseX, noiseY;
        if constexpr (kBilinear) {
            const int wx = static_cast<int>((walk.fx >> 8) & 255);
            const int wy = static_cast<int>((walk.fy >> 8) & 255);
            const int x0 = WrapOrClamp(ix, w, repeat), x1 = WrapOrClamp(ix + 1, w, repeat);
            const int y0 = WrapOrClamp(iy, h, repeat), y1 = WrapOrClamp(iy + 1, h, repeat);
            Store(c, Bilinear(Load(at(x0, y0)), Load(at(x1, y0)), Load(at(x0, y1)), Load(at(x1, y1)),
                              static_cast<std::uint32_t>(wx), static_cast<std::uint32_t>(wy)));
            noiseX = x0;
            noiseY = y0;
        } else {
            noiseX = WrapOrClamp(ix, w, repeat);
            noiseY = WrapOrClamp(iy, h, repeat);
            c = at(noiseX, noiseY);
        }
        if (c.a == 0)
            continue;
        if (threshold > 0 && DissolveNoise(noiseX, noiseY) < threshold)
            continue;
        std::uint32_t colour, alpha;
        Tinted<kTint>(Load(c), tint, colour, alpha);
        BlendPixel(dst[i], colour, alpha);
    }
}

template <bool kBilinear>
void GeneralSpanFor(TintKind kind, ColorBytes* dst, int count, const SpanWalk& walk, const SpanSetup& s) {
    switch (kind) {
        case TintKind::None:
            GeneralSpan<kBilinear, TintKind::None>(dst, count, walk, s);
            break;
        case TintKind::AlphaOnly:
            GeneralSpan<kBilinear, TintKind::AlphaOnly>(dst, count, walk, s);
            break;
        case TintKind::Full:
            GeneralSpan<kBilinear, TintKind::Full>(dst, count, walk, s);
            break;
    }
}

void TexturedSpan(ColorBytes* dst, int count, double texelX, double texelY, double stepX, double stepY,
                  const SpanSetup& s) {
    bool bilinear = s.style.bilinear;
    // Bilinear weights are measured from texel centres.
    const double offset = bilinear ? 0.5 : 0.0;
    SpanWalk walk{ToFixed(texelX - offset), ToFixed(texelY - offset), ToFixed(stepX), ToFixed(stepY)};
    constexpr std::int64_t kOne = std::int64_t(1) << kFixedShift;
    if (bilinear && walk.dfx == kOne && walk.dfy == 0 && (walk.fx & (kOne - 1)) == 0 &&
        (walk.fy & (kOne - 1)) == 0) {
        // One texel per pixel on texel centres (a picture at its own size): every weight is 0,
        // so nearest sampling gives the same pixels much faster.
        bilinear = false;
        walk.fx += kOne / 2;
        walk.fy += kOne / 2;
    }
    const TintKind kind = KindOf(s.tint);
    const Image& tex = *s.style.texture;
    if (s.style.repeat || s.dissolveThreshold > 0) {
        if (bilinear) {
            GeneralSpanFor<true>(kind, dst, count, walk, s);
        } else {
            GeneralSpanFor<false>(kind, dst, count, walk, s);
        }
        return;
    }
    if (walk.dfy != 0) {
        switch (kind) {
            case TintKind::None:
                bilinear ? BilinearAffine<TintKind::None>(dst, count, tex, walk, s.tint)
                         : NearestAffine<TintKind::None>(dst, count, tex, walk, s.tint);
                break;
            case TintKind::AlphaOnly:
                bilinear ? BilinearAffine<TintKind::AlphaOnly>(dst, count, tex, walk, s.tint)
                         : NearestAffine<TintKind::AlphaOnly>(dst, count, tex, walk, s.tint);
                break;
            case TintKind::Full:
                bilinear ? BilinearAffine<TintKind::Full>(dst, count, tex, walk, s.tint)
                         : NearestAffine<TintKind::Full>(dst, count, tex, walk, s.tint);
                break;
        }
        return;
    }
    switch (kind) {
        case TintKind::None:
            bilinear ? BilinearRow<TintKind::None>(dst, count, tex, walk, s.tint)
                     : NearestRow<TintKind::None>(dst, count, tex, walk, s.tint);
            break;
        case TintKind::AlphaOnly:
            bilinear ? BilinearRow<TintKind::AlphaOnly>(dst, count, tex, walk, s.tint)
                     : NearestRow<TintKind::AlphaOnly>(dst, count, tex, walk, s.tint);
            break;
        case TintKind::Full:
            bilinear ? BilinearRow<TintKind::Full>(dst, count, tex, walk, s.tint)
                     : NearestRow<TintKind::Full>(dst, count, tex, walk, s.tint);
            break;
    }
}

}  // namespace

PixelBox PixelBox::Covering(const Rect& rect) {
    return {FirstPixelAt(rect.XMin()), FirstPixelAt(rect.YMin()), FirstPixelAt(rect.XMax()),
            FirstPixelAt(rect.YMax())};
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
    const int rowStart = std::max(box.y0, FirstPixelAt(yMin));
    const int rowEnd = std::min(box.y1, FirstPixelAt(yMax));
    const SpanSetup setup{style, Tint(style.color),
                          static_cast<int>(std::lround(MathUtil::Clamp01(style.dissolve) * 256.0f))};
    // Each edge once, lower end first; ordered the same way whichever polygon the edge belongs
    // to, so shared edges give the same crossings.
    struct Edge {
        float loY, hiY, loX, slope;
    };
    Edge edges[4];
    int edgeCount = 0;
    for (int i = 0; i < count && i < 4; ++i) {
        Vector2 lo = points[i];
        Vector2 hi = points[(i + 1) % count];
        if (lo.y == hi.y)
            continue;
        if (lo.y > hi.y)
            std::swap(lo, hi);
        edges[edgeCount++] = {lo.y, hi.y, lo.x, (hi.x - lo.x) / (hi.y - lo.y)};
    }
    for (int y = rowStart; y < rowEnd; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float xl = MathUtil::Infinity;
        float xr = -MathUtil::Infinity;
        for (int i = 0; i < edgeCount; ++i) {
            const Edge& e = edges[i];
            if (yc < e.loY || yc >= e.hiY)
                continue;
            const float x = e.loX + (yc - e.loY) * e.slope;
            xl = std::min(xl, x);
            xr = std::max(xr, x);
        }
        if (!(xl <= xr))
            continue;
        const int x0 = std::max(box.x0, FirstPixelAt(xl));
        const int x1 = std::min(box.x1, FirstPixelAt(xr));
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
        TexturedSpan(dst, x1 - x0, texelX, texelY, map.dx.x, map.dx.y, setup);
    }
}

void ClearBox(Image& target, const PixelBox& box, ColorBytes color) {
    const PixelBox b = box.Intersect({0, 0, target.width, target.height});
    color.a = 255;
    for (int y = b.y0; y < b.y1; ++y)
        std::fill_n(&target.At(b.x0, y), b.x1 - b.x0, color);
}

}  // namespace Engine::detail
