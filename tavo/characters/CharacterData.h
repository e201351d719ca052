#pragma once
// The character's own share of a save record (the player's record and the NPC remember record
// read it). Paths are referred to by their constant IDs; the character's own path by its text.

#include <string>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

struct CharacterData {
    std::string idleAnim, walkAnim, talkAnim, runAnim;
    float walkSpeed = 0, runSpeed = 0;
    bool lockDirection = false;
    std::string spriteDirection;
    bool lockScale = false;
    float spriteScale = 1;
    int pathID = 0;
    int targetNode = 0, prevNode = 0;
    std::string pathData;
    bool isRunning = false;
    bool pathAffectY = false;
    int lastPathID = 0;
    int lastTargetNode = 0, lastPrevNode = 0;
    bool inCustomCharState = false;
    std::string speechLabel;
    int displayLineID = -1;
    std::string walkSound, runSound;
    std::string portraitGraphic;

    void VisitFields(Engine::FieldVisitor& visitor);
};

}  // namespace Tavo
