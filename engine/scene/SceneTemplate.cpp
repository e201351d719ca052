/*
 * Copies an object's JSON into storage of its own and reads the name from it, with "Object" as the
 * default.
 */
#include "engine/scene/SceneTemplate.h"

#include "engine/serial/Json.h"

namespace Engine {

SceneTemplate::SceneTemplate(const Json& root, std::string file)
    : root_(std::make_unique<Json>(root)), file_(std::move(file)) {
    // A root that is not a JSON object leaves the name empty.
    if (root_->is_object())
        rootName_ = root_->value("name", std::string("Object"));
}

SceneTemplate::~SceneTemplate() = default;

}  // namespace Engine
