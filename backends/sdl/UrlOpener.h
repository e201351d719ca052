#pragma once
// Opening a web page or a mail form in the system's browser or mail program.

#include <string_view>

namespace Engine {

// True for "http://…" and "https://…" with something after the "//", and "mailto:…" with an
// address; the scheme may be in any case. Anything with spaces or control characters is refused,
// and so is every other scheme (file:, javascript:, custom app links), so content cannot make the
// system run a local program or open a local file.
bool IsOpenableUrl(std::string_view url);

// Hands an openable URL to the system (SDL_OpenURL) and returns whether the system accepted it.
// A refused URL is logged with the reason and not opened.
bool OpenUrl(std::string_view url);

}  // namespace Engine
