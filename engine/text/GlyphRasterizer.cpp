/*
 * Resolves font requests to ids and passes metric and glyph calls to the source behind each id.
 * LoadFont turns a name into a path and lets TryOpen open it, then falls back to the default file
 * and finally to BoxFont. Loaded fonts are only ever appended, so an id is an index that stays
 * valid for the rasterizer's lifetime. An empty path marks the box font, which bypasses the
 * virtual functions.
 */
#include "engine/text/GlyphRasterizer.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/text/BoxGlyphRasterizer.h"

namespace Engine {

namespace {

GlyphRasterizer* currentRasterizer = nullptr;
std::uint64_t generation = 1;

GlyphRasterizer& IdleRasterizer() {
    static BoxGlyphRasterizer idle;
    return idle;
}

constexpr int kMaxPixelSize = 1024;

}  // namespace

GlyphRasterizer::GlyphRasterizer() = default;

GlyphRasterizer::~GlyphRasterizer() {
    // Destroying a rasterizer that has already been replaced must leave its successor in place.
    if (currentRasterizer == this)
        SetCurrent(nullptr);
}

void GlyphRasterizer::SetCurrent(GlyphRasterizer* rasterizer) {
    currentRasterizer = rasterizer;
    // Raised even when the same rasterizer is set again, so following caches start afresh then
    // too.
    ++generation;
}

GlyphRasterizer& GlyphRasterizer::Current() {
    return currentRasterizer != nullptr ? *currentRasterizer : IdleRasterizer();
}

std::uint64_t GlyphRasterizer::CurrentGeneration() {
    return generation;
}

FontId GlyphRasterizer::LoadFont(std::string_view nameOrPath, int pixelSize) {
    // Clamping comes before the key is built, so sizes 0 and 1 share one entry, as do 2000 and
    // 1024.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    std::pair<std::string, int> request{std::string(nameOrPath), pixelSize};
    if (auto found = byRequest_.find(request); found != byRequest_.end())
        return found->second;

    std::string path = defaultFontPath_;
    // A name that is not registered is taken as a file path.
    if (!nameOrPath.empty() && nameOrPath != "default") {
        auto named = fontNames_.find(nameOrPath);
        path = named != fontNames_.end() ? named->second : std::string(nameOrPath);
    }

    std::string error;
    std::optional<FontId> font;
    if (!path.empty())
        font = TryOpen(path, pixelSize, error);
    // If the path is the default one, it has just been tried, so the fallback and its warning are
    // skipped.
    if (!font && path != defaultFontPath_) {
        if (!error.empty()) {
            Log::Warning("Font '" + path + "' could not be loaded (" + error + "); using " +
                         (defaultFontPath_.empty() ? std::string("the built-in box font")
                                                   : "the default font '" + defaultFontPath_ + "'") +
                         " instead");
        }
        // With no default path TryOpen is not called, and the named font's reason would be logged
        // below as the default font's.
        error.clear();
        if (!defaultFontPath_.empty())
            font = TryOpen(defaultFontPath_, pixelSize, error);
    }
    if (!font) {
        if (!error.empty()) {
            Log::Error("The default font '" + defaultFontPath_ + "' could not be loaded (" + error +
                       "); text is drawn as boxes");
        }
        font = BoxFont(pixelSize);
    }
    // The fallback is remembered under the requested name, so several requests may share one id.
    byRequest_.emplace(std::move(request), *font);
    return *font;
}

// Leaves `error` empty when the file had already failed before, so that each failure is
// reported once.
std::optional<FontId> GlyphRasterizer::TryOpen(const std::string& path, int pixelSize, std::string& error) {
    error.clear();
    if (auto found = byFile_.find({path, pixelSize}); found != byFile_.end())
        return found->second;
    // Failures are kept by path alone: a file that failed at one size is not tried at another,
    // while sizes opened earlier are still found above.
    if (failedFiles_.contains(path))
        return std::nullopt;
    OpenResult opened = OpenFont(path, pixelSize);
    if (!opened.handle) {
        // LoadFont takes an empty error as already reported, so a missing reason needs a text of
        // its own.
        error = opened.error.empty() ? "unknown error" : opened.error;
        failedFiles_.emplace(path, error);
        return std::nullopt;
    }
    const FontId id = AddFont({path, pixelSize, *opened.handle, HandleMetrics(*opened.handle)});
    byFile_.emplace(std::pair{path, pixelSize}, id);
    return id;
}

FontId GlyphRasterizer::BoxFont(int pixelSize) {
    if (auto found = byFile_.find({std::string(), pixelSize}); found != byFile_.end())
        return found->second;
    // The handle only repeats the size; Glyph uses pixelSize for box fonts.
    const FontId id = AddFont({std::string(), pixelSize, pixelSize, BoxFontMetrics(pixelSize)});
    byFile_.emplace(std::pair{std::string(), pixelSize}, id);
    return id;
}

FontId GlyphRasterizer::AddFont(LoadedFont font) {
    fonts_.push_back(std::move(font));
    return static_cast<FontId>(fonts_.size() - 1);
}

const GlyphRasterizer::LoadedFont* GlyphRasterizer::Find(FontId font) const {
    if (font < 0 || static_cast<std::size_t>(font) >= fonts_.size())
        return nullptr;
    // The pointer is good only until the next AddFont, which may move the entries.
    return &fonts_[static_cast<std::size_t>(font)];
}

FontMetrics GlyphRasterizer::Metrics(FontId font) const {
    const LoadedFont* loaded = Find(font);
    return loaded ? loaded->metrics : FontMetrics{};
}

RasterGlyph GlyphRasterizer::Glyph(FontId font, char32_t codepoint) {
    const LoadedFont* loaded = Find(font);
    if (!loaded)
        return {};
    if (loaded->path.empty())
        return BoxFontGlyph(loaded->pixelSize, codepoint);
    return RasterizeGlyph(loaded->handle, codepoint);
}

std::string GlyphRasterizer::FontPath(FontId font) const {
    const LoadedFont* loaded = Find(font);
    return loaded ? loaded->path : std::string();
}

int GlyphRasterizer::FontPixelSize(FontId font) const {
    const LoadedFont* loaded = Find(font);
    return loaded ? loaded->pixelSize : 0;
}

void GlyphRasterizer::SetDefaultFontPath(std::string path) {
    defaultFontPath_ = std::move(path);
    // Only the answers to requests are dropped. Opened files keep their ids, and the next LoadFont
    // resolves its name against the new default.
    byRequest_.clear();
}

void GlyphRasterizer::RegisterFontName(std::string name, std::string path) {
    fontNames_[std::move(name)] = std::move(path);
    // The name may have been answered before as a path or by a fallback, so it must be resolved
    // again.
    byRequest_.clear();
}

}  // namespace Engine
