#pragma once
// The sounds' part of leaving a scene: a registered Sound that survives scene changes but plays
// nothing (and is neither music, ambience nor part of a player) has its object destroyed, so idle
// surviving sound objects do not pile up from scene to scene. Every other sound is left alone (one
// that does not survive goes with its scene).

namespace Tavo {

// Logs "Deleting Sound object '<name>' as it is not currently playing any sound." for each one
// removed; the objects are destroyed at the end of the frame.
void RemoveIdleSurvivingSounds();

}  // namespace Tavo
