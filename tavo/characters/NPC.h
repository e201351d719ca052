#pragma once
// NPC: a character that is not the player. It walks the paths given to it (an authored path set in
// "startPath" is started when the scene starts) and otherwise behaves as Char.
// Fields: those of Char, and "startPath" (object with a Paths component, none by default).

#include "tavo/characters/Char.h"

namespace Tavo {

class NPC final : public Char {
public:
    Engine::Handle<Engine::SceneObject> startPath;

    void Start() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
