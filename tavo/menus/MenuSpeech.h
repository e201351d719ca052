#pragma once
// The speech side of the menus: which lines a subtitle menu may show, and whether a line the dialog
// manager may already have removed still lives.

namespace Tavo {

class Menu;
class Speech;

// `speech` when the dialog manager still holds it; nullptr otherwise (a menu never reads a line
// after it was removed, even when the manager itself went with its scene).
Speech* LivingSpeech(const Speech* speech);

// The line the menu shows now: its own (a per-line copy's), else the latest living line; nullptr
// when none. Per-line copies never fall back to the latest line, and a menu copied per line shows
// none itself.
Speech* SpeechShownBy(const Menu& menu);

// Subtitles are shown for the line in that menu: the menu forces them, no options are loaded yet,
// or the player's subtitles option is on.
bool SubtitlesAllowed(const Menu& menu);

}  // namespace Tavo
