#pragma once
// The scene object an object Action acts on: a SceneObject parameter, a constant ID, or the
// field, resolved when the Action starts and held by handle, so an object destroyed while a list
// runs reads as gone instead of dangling. Its three fields are written under the names the
// Action gives (e.g. "obToMove", "obToMoveID", "obToMoveParameterID").

#include <string_view>

#include "engine/core/Handle.h"
#include "tavo/actions/Action.h"

namespace Tavo {

struct ObjectActionTarget {
    Engine::Handle<Engine::SceneObject> object;
    int constantID = 0;
    int parameterID = -1;

    Engine::SceneObject* Resolve(ParameterList* parameters) const;
    void VisitFields(Engine::FieldVisitor& visitor, std::string_view objectKey, std::string_view idKey,
                     std::string_view parameterKey);
};

// The active player's scene object; nullptr without a player.
Engine::SceneObject* PlayerObject(int playerID, ParameterList* parameters, int playerParameterID);

}  // namespace Tavo
