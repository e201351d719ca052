// Cost of laying out a screenful of dialogue: a few hundred Japanese lines, wrapped at a subtitle
// width. With the box font the glyphs are cached after the first pass, so the figure is the layout
// itself; with the real font a fresh cache measures rasterising and packing the glyphs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "backends/fonts/TtfGlyphRasterizer.h"
#include "engine/text/BoxGlyphRasterizer.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextQuads.h"

namespace {

using namespace Engine;

constexpr int kLines = 300;
constexpr float kWidth = 600;
constexpr float kSize = 24;

std::vector<std::string> DialogueLines() {
    const char* sentences[] = {
        "「ちょっと待って！」と彼女は言った。",
        "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。",
        "事件の夜、書斎の窓は内側から鍵がかかっていた……はずだ。",
        "『それは本当ですか？』――ええ、間違いありません。",
        "The butler said: \"I was in the kitchen all evening.\"",
        "カーテンの向こうで、誰かがノックした。（気のせいだろうか）",
    };
    std::vector<std::string> lines;
    for (int i = 0; i < kLines; ++i)
        lines.emplace_back(std::string(sentences[i % 6]) + sentences[(i * 7 + 3) % 6]);
    return lines;
}

TextLayoutSettings SubtitleSettings() {
    TextLayoutSettings settings;
    settings.size = kSize;
    settings.width = kWidth;
    settings.height = 200;
    settings.alignment = TextAlignment::UpperCenter;
    return settings;
}

void LayOutAll(TextLayout& layout, const std::vector<std::string>& lines, TextLayoutResult& result,
               std::int64_t& glyphs) {
    std::vector<TextRun> runs(1);
    for (const std::string& line : lines) {
        runs[0].text = line;
        runs[0].size = kSize;
        layout.Layout(runs, SubtitleSettings(), result);
        glyphs += static_cast<std::int64_t>(result.glyphs.size());
        benchmark::DoNotOptimize(result.preferredSize);
    }
}

// Layout only, glyphs already cached.
void BM_LayoutJapaneseLines(benchmark::State& state) {
    BoxGlyphRasterizer rasterizer;
    GlyphCache cache(rasterizer);
    TextLayout layout(cache);
    const std::vector<std::string> lines = DialogueLines();
    TextLayoutResult result;
    std::int64_t glyphs = 0;
    LayOutAll(layout, lines, result, glyphs);
    glyphs = 0;
    for (auto _ : state)
        LayOutAll(layout, lines, result, glyphs);
    state.SetItemsProcessed(glyphs);
    state.counters["lines"] = benchmark::Counter(
        static_cast<double>(kLines) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Layout and the quads for the draw list.
void BM_LayoutAndQuads(benchmark::State& state) {
    BoxGlyphRasterizer rasterizer;
    GlyphCache cache(rasterizer);
    TextLayout layout(cache);
    const std::vector<std::string> lines = DialogueLines();
    TextLayoutResult result;
    std::vector<DrawQuad> quads;
    std::vector<TextRun> runs(1);
    std::int64_t glyphs = 0;
    for (auto _ : state) {
        for (const std::string& line : lines) {
            runs[0].text = line;
            runs[0].size = kSize;
            layout.Layout(runs, SubtitleSettings(), result);
            quads.clear();
            AppendTextQuads(result, cache, {100, 100}, quads);
            glyphs += static_cast<std::int64_t>(quads.size());
        }
        benchmark::DoNotOptimize(quads.data());
    }
    state.SetItemsProcessed(glyphs);
}

// Every pass starts with an empty cache, so each distinct character is rasterised by the real font.
void BM_LayoutColdCacheRealFont(benchmark::State& state) {
    TtfGlyphRasterizer rasterizer;
    const std::vector<std::string> lines = DialogueLines();
    TextLayoutResult result;
    std::int64_t glyphs = 0;
    std::size_t distinct = 0;
    for (auto _ : state) {
        GlyphCache cache(rasterizer);
        TextLayout layout(cache);
        LayOutAll(layout, lines, result, glyphs);
        distinct = cache.GlyphCount();
    }
    state.SetItemsProcessed(glyphs);
    state.counters["distinctGlyphs"] = static_cast<double>(distinct);
}

// One subtitle line with four ruby annotations, parsed and laid out as the Text component does
// when its text changes (target: at most 50 us a line). Glyphs are warm in the cache, as they are
// after a line's first frame; the real font's metrics and advances are used.
constexpr const char* kRubySubtitle =
    "「<r=めいたんてい>名探偵</r>の<r=じけん>事件</r><r=ぼ>簿</r>」――古い<r=ようかん>洋館</r>で、"
    "<b>ランプ</b>が<color=#FFD080>灯って</color>いる。";

void BM_LayoutSubtitleLineWithRuby(benchmark::State& state) {
    TtfGlyphRasterizer rasterizer;
    GlyphCache cache(rasterizer);
    TextLayout layout(cache);
    RichText parsed;
    TextLayoutResult result;
    TextLayoutSettings settings = SubtitleSettings();
    settings.size = 30;
    settings.width = 984;
    auto once = [&] {
        ParseRichText(kRubySubtitle, RichTextBase{Color::White(), 30, 0}, parsed);
        layout.Layout(parsed, settings, result);
        benchmark::DoNotOptimize(result.preferredSize);
    };
    once();
    for (auto _ : state)
        once();
    state.counters["glyphs"] = static_cast<double>(result.glyphs.size() + result.rubyGlyphs.size());
}

BENCHMARK(BM_LayoutSubtitleLineWithRuby)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutJapaneseLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutAndQuads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutColdCacheRealFont)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
