#pragma once
// The game-wide owner of the speak-once memory (the languages service, which saves it with the
// game). Found with KickStarter::runtimeLanguages<ISpokenLinesOwner>(); without one the scene's
// Dialog keeps its own memory.

namespace Tavo {

class SpokenOnceLines;

class ISpokenLinesOwner {
public:
    virtual ~ISpokenLinesOwner() = default;
    virtual SpokenOnceLines& SpokenLines() = 0;
};

}  // namespace Tavo
