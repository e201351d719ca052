/*
 * Keeps one shared count of enabled groups, which OnEnable raises and OnDisable lowers; counted_
 * lets each group count at most once. The layer position is looked up by name on request, so it
 * follows changes to the layer table.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/render/CreationSequence.h"
#include "engine/render/SortingLayers.h"

namespace Engine {
namespace {

int& ActiveGroups() {
    static int count = 0;
    return count;
}

}  // namespace

SortingGroup::SortingGroup() : sequence_(NextRenderCreationSequence()) {}

// Takes a group destroyed while enabled out of the count; after an earlier OnDisable this does
// nothing.
SortingGroup::~SortingGroup() {
    OnDisable();
}

int SortingGroup::GetSortingLayerIndex() const {
    return SortingLayers::SortIndexOf(sortingLayerName);
}

int SortingGroup::ActiveCount() {
    return ActiveGroups();
}

void SortingGroup::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("sortingLayerName", sortingLayerName);
    visitor.Field("sortingOrder", sortingOrder);
}

void SortingGroup::OnEnable() {
    if (!counted_) {
        counted_ = true;
        ++ActiveGroups();
    }
}

void SortingGroup::OnDisable() {
    if (counted_) {
        counted_ = false;
        --ActiveGroups();
    }
}

}  // namespace Engine
