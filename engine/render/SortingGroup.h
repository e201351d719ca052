#pragma once
// Makes every renderer on its object and beneath it sort as one unit: the whole group takes the
// group's sorting layer, order in layer and position against other renderers, and its members
// sort among themselves by their own layer, order and position. A renderer belongs to the
// nearest active group on its object or an ancestor.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace Engine {

class SortingGroup final : public Component {
public:
    // Data fields.
    std::string sortingLayerName{"Default"};
    int sortingOrder = 0;

    SortingGroup();
    ~SortingGroup() override;

    // The position of the group's sorting layer (unknown names sort as "Default").
    int GetSortingLayerIndex() const;
    std::uint64_t GetCreationSequence() const { return sequence_; }

    // Number of groups enabled on active objects; 0 lets sorting skip the group lookup.
    static int ActiveCount();

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t sequence_;
    bool counted_ = false;
};

}  // namespace Engine
