#pragma once
// A configuration asset holding one text: {"type": "TextAsset", "text": "..."}. A small,
// general asset kind, used by the sample content and the diagnostic components.

#include <string>

#include "engine/core/Asset.h"

namespace Engine {

class TextAsset final : public Asset {
public:
    std::string text;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Engine
