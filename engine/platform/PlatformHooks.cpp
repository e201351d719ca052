/*
 * Connects one PlatformServices to the engine's process-wide codec, glyph, text and screen state,
 * and disconnects it again. Installing records which services are current, and uninstalling checks
 * that record before it clears anything. Screen metrics go through their own function, which
 * compares them with the Screen's present values, so it can be run again whenever the metrics may
 * have changed.
 */
#include "engine/platform/PlatformHooks.h"

#include <memory>

#include "engine/platform/PlatformServices.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/text/GlyphRasterizer.h"
#include "engine/text/GlyphTextRasterizer.h"

namespace Engine {
namespace {

// Which services the hooks point at, so that a late uninstall cannot undo a newer install.
const PlatformServices* platformHooksServices = nullptr;

}  // namespace

void InstallPlatformHooks(PlatformServices& services) {
    platformHooksServices = &services;
    // The services own their codec; the engine's hook only borrows it.
    ImageCodec* codec = services.Images();
    // The aliasing constructor with an empty owner makes a shared_ptr that points at the codec but
    // never deletes it.
    ImageCodec::Install(codec ? std::shared_ptr<ImageCodec>(std::shared_ptr<void>(), codec) : nullptr);
    GlyphRasterizer::SetCurrent(services.Glyphs());
    SoftwareRenderer::InstallTextRasterizer(std::make_shared<GlyphTextRasterizer>());
    ApplyScreenMetrics(services.GetScreenMetrics());
}

void UninstallPlatformHooks(const PlatformServices& services) {
    // After installing A and then B, uninstalling A stops here and B's hooks stay in place.
    if (platformHooksServices != &services)
        return;
    platformHooksServices = nullptr;
    SoftwareRenderer::InstallTextRasterizer(nullptr);
    GlyphRasterizer::SetCurrent(nullptr);
    ImageCodec::Install(nullptr);
}

void ApplyScreenMetrics(const ScreenMetrics& metrics) {
    // A minimised window reporting 0 x 0 becomes 1 x 1, the same floor SafeArea applies.
    const int width = metrics.width < 1 ? 1 : metrics.width;
    const int height = metrics.height < 1 ? 1 : metrics.height;
    if (Screen::Width() != width || Screen::Height() != height)
        Screen::SetSize(width, height);
    if (metrics.dpi > 0 && metrics.dpi != Screen::Dpi())
        Screen::SetDpi(metrics.dpi);
    const Rect safe = metrics.SafeArea();
    const Rect now = Screen::SafeArea();
    if (safe.x != now.x || safe.y != now.y || safe.width != now.width || safe.height != now.height)
        Screen::SetSafeArea(safe);
}

}  // namespace Engine
