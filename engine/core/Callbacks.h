#pragma once
// Authored callback lists: "on event X call method M(argument) of component C on object O",
// written in content as an array of entries:
//
//     {"target": "Door/Handle", "component": "DoorLock", "method": "Unlock", "int": 3}
//
// "target" is an object reference (a path in the same file, or {"id": <constant ID>});
// "component" a registered type name or alias (a base type matches derived ones); "method" a
// method registered with TypeBuilder::Method. At most one argument key may be given: "int",
// "float", "string" or "object" (an object reference); none means no argument.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/core/reflect/MessageArg.h"

namespace Engine {

class SceneObject;

struct CallbackEntry {
    Handle<SceneObject> target;
    std::string component;
    std::string method;
    MessageArg argument;

    // Calls the method; a missing target, component or method is logged as a warning naming them
    // and skipped. An exception escaping the method is contained. Returns true when it was called.
    bool Invoke() const;

    void VisitFields(FieldVisitor& visitor);
};

// Written in content as the bare array of its entries.
struct CallbackList {
    std::vector<CallbackEntry> entries;

    // Invokes every entry in order (each on its own: one failing does not stop the rest). The
    // list is copied first, so entries changed by a callback take effect on the next Invoke.
    void Invoke() const;
    bool Empty() const { return entries.empty(); }

    void VisitFields(FieldVisitor& visitor);
};

}  // namespace Engine
