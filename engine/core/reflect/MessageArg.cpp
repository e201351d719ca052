/*
 * Stores a scene object argument as a Handle; even a null pointer gives Kind Object.
 */
#include "engine/core/reflect/MessageArg.h"

#include "engine/core/SceneObject.h"

namespace Engine {

MessageArg::MessageArg(SceneObject* value) : value_(Handle<SceneObject>(value)) {}

}  // namespace Engine
