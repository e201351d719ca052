#include "tavo/characters/NPC.h"

namespace Tavo {

void NPC::Start() {
    Char::Start();
    if (Engine::SceneObject* object = startPath.Get()) {
        if (Paths* path = object->GetComponent<Paths>())
            SetPath(path);
    }
}

void NPC::VisitFields(Engine::FieldVisitor& v) {
    Char::VisitFields(v);
    v.Field("startPath", startPath);
}

}  // namespace Tavo
