/*
 * Supplies the behaviour a backend inherits when it does not override a service. A web address
 * passes through a lookup by name, then the link check, and only then reaches the virtual OpenUrl,
 * so OpenWebAddress hands an override nothing that failed either step. Refusals are logged and
 * reported as false.
 */
#include "engine/platform/PlatformServices.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/platform/SilentAudioDevice.h"
#include "engine/platform/WebAddress.h"
#include "engine/render/SoftwareRenderer.h"

namespace Engine {

Rect ScreenMetrics::SafeArea() const {
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    // The origin is at the bottom, so the bottom inset gives yMin and the top inset is taken off
    // the height. On a 720 pixel high screen, top 40 and bottom 20 give y from 20 to 680.
    float xMin = std::clamp(static_cast<float>(insets.left), 0.0f, w);
    float xMax = std::clamp(w - static_cast<float>(insets.right), 0.0f, w);
    float yMin = std::clamp(static_cast<float>(insets.bottom), 0.0f, h);
    float yMax = std::clamp(h - static_cast<float>(insets.top), 0.0f, h);
    // Crossed edges collapse to their midpoint: width 100 with left 80 and right 60 gives xMin 80
    // and xMax 40, so both become 60.
    if (xMax < xMin)
        xMin = xMax = (xMin + xMax) / 2;
    if (yMax < yMin)
        yMin = yMax = (yMin + yMax) / 2;
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

PlatformServices::PlatformServices() = default;

PlatformServices::~PlatformServices() = default;

std::unique_ptr<AudioDevice> PlatformServices::CreateAudioDevice() {
    return std::make_unique<SilentAudioDevice>();
}

bool PlatformServices::ReadFrame(const DrawList& list, Image& frame) {
    SoftwareRenderer().Render(list, frame);
    return true;
}

void PlatformServices::SetWebAddresses(std::map<std::string, std::string, std::less<>> addressesByName) {
    webAddresses_ = std::move(addressesByName);
}

bool PlatformServices::OpenWebAddress(std::string_view name) {
    const auto found = webAddresses_.find(name);
    if (found == webAddresses_.end()) {
        Log::Warning("Refused to open the web address '" + std::string(name) +
                     "': no address of that name is in the settings");
        return false;
    }
    // The check happens on opening, since SetWebAddresses stores its table without looking at the
    // links.
    if (!IsOpenableUrl(found->second)) {
        Log::Warning("Refused to open the web address '" + found->first + "' (" + found->second +
                     "): only http, https and mailto links without spaces are opened");
        return false;
    }
    return OpenUrl(found->second);
}

bool PlatformServices::OpenUrl(const std::string& url) {
    Log::Warning("Cannot open '" + url + "': this platform has no web browser");
    return false;
}

bool PlatformServices::ShareText(std::string_view text) {
    // At most the first 80 bytes are logged; substr shortens the count itself for smaller texts.
    Log::Warning("Cannot share the text '" + std::string(text.substr(0, 80)) +
                 "': this platform cannot share");
    return false;
}

DataDirectoryResult PlatformServices::DataFolder(std::string_view gameName) const {
    return EnsureDataDirectory(gameName);
}

}  // namespace Engine
