/*
 * Opens web and mail links in the system's own programs: IsOpenableUrl checks the text alone, and
 * OpenUrl hands over only what passes that check, logging a warning and returning false otherwise.
 */
#include "backends/sdl/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/log/Log.h"

namespace Engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for negative values, which a plain char can hold for
               // non-ASCII bytes, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
    if (!plain) {
        return false;
    }
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (StartsWithNoCase(url, scheme)) {
            return url.size() > scheme.size() && url[scheme.size()] != '/';
        }
    }
    return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open the URL '" + std::string(url) +
                     "': only http, https and mailto links without spaces are opened");
        return false;
    }
    // A string_view need not end in a null, which SDL's C string requires.
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Warning("The system could not open the URL '" + text + "': " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Engine
