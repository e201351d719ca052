/*
 * Decides whether a link may go to the system, first refusing blanks and control bytes, then
 * matching its scheme.
 */
#include "engine/platform/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

bool WebAddressStartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // Without the unsigned char cast, a negative char would be undefined input for
               // tolower.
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
    if (!plain)
        return false;
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (WebAddressStartsWithNoCase(url, scheme))
            return url.size() > scheme.size() && url[scheme.size()] != '/';
    }
    // 7 is the length of "mailto:".
    return WebAddressStartsWithNoCase(url, "mailto:") && url.size() > 7;
}

}  // namespace Engine
