#pragma once
// Which web addresses the game may hand to the system. The game opens an address only by the name
// its settings give it (see PlatformServices::OpenWebAddress), never a text from elsewhere, and
// even then only a web or mail link.

#include <string_view>

namespace Engine {

// True for "http://…" and "https://…" with something after the "//", and "mailto:…" with an
// address; the scheme may be in any case. Anything with spaces or control characters is refused,
// and so is every other scheme (file:, javascript:, custom app links), so content cannot make the
// system run a local program or open a local file.
bool IsOpenableUrl(std::string_view url);

}  // namespace Engine
