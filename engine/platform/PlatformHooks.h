#pragma once
// Points the engine's process-wide hooks at one PlatformServices: the picture codec
// (ImageCodec::Install), the glyph rasterizer (GlyphRasterizer::SetCurrent) together with the
// software renderer's text drawing from it, and the Screen (size, density, safe area). These are
// the only calls in the tree that set those hooks; Runtime::InstallPlatform makes them, and a tool
// that has no runtime (the content check) uses ScopedPlatformHooks.

namespace Engine {

class PlatformServices;
struct ScreenMetrics;

// `services` must outlive its installation. Installing another replaces it.
void InstallPlatformHooks(PlatformServices& services);
// Back to the null defaults (no codec, the box font, no text drawing; the screen keeps its last
// metrics), when `services` is the one installed; otherwise nothing.
void UninstallPlatformHooks(const PlatformServices& services);
// Gives the Screen these metrics; what did not change is left alone, so Screen::ChangeCount moves
// only for a real change.
void ApplyScreenMetrics(const ScreenMetrics& metrics);

class ScopedPlatformHooks {
public:
    explicit ScopedPlatformHooks(PlatformServices& services) : services_(services) {
        InstallPlatformHooks(services);
    }
    ~ScopedPlatformHooks() { UninstallPlatformHooks(services_); }
    ScopedPlatformHooks(const ScopedPlatformHooks&) = delete;
    ScopedPlatformHooks& operator=(const ScopedPlatformHooks&) = delete;

private:
    PlatformServices& services_;
};

}  // namespace Engine
