#pragma once
// A stored scene-object tree loaded from a resource file `{"template": {object}}`, where the
// object has the same form as an object of a scene file (name, active, layer, tag, transform,
// components, children). Instantiate it with ContentStore::InstantiateTemplate; each instance is
// built afresh from the stored data. Owned by the ContentStore that loaded it.

#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/serial/JsonFwd.h"

namespace Engine {

class SceneTemplate final : public Asset {
public:
    // root: the object's JSON; file: the resource file it came from (for errors).
    SceneTemplate(const Json& root, std::string file);
    ~SceneTemplate() override;

    // The stored root object, found at the pointer "/template" of File().
    const Json& RootJson() const { return *root_; }
    const std::string& File() const { return file_; }
    // The root object's "name" (the name every instance gets).
    const std::string& RootName() const { return rootName_; }

private:
    std::unique_ptr<Json> root_;
    std::string file_;
    std::string rootName_;
};

}  // namespace Engine
