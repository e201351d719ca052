#pragma once
// A diagnostic component: at Start it writes one info line to the log,
//     <message>[: <text of the text asset>][ (target: <target's path>)]
// with its object as the context. Lets a headless run show that a scene started.

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/TextAsset.h"

namespace Engine {

class LogOnStart final : public Component {
public:
    std::string message;
    Handle<SceneObject> target;  // optional
    AssetRef<TextAsset> text;    // optional

    void VisitFields(FieldVisitor& visitor) override;
    void Start() override;

    // The line Start writes.
    std::string Line() const;
};

}  // namespace Engine
