#include "engine/render/Renderer.h"

#include <vector>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/render/CreationSequence.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/WorldRecorder.h"

namespace Engine {
namespace {

std::vector<Renderer*>& Active() {
    static std::vector<Renderer*> active;
    return active;
}

template <class F>
void ForEachRendererBelow(SceneObject& root, F&& apply) {
    std::vector<Renderer*> renderers;
    root.GetComponentsInChildren<Renderer>(renderers, true);
    for (Renderer* renderer : renderers)
        apply(*renderer);
}

}  // namespace

Renderer::Renderer() : sequence_(NextRenderCreationSequence()) {}

Renderer::~Renderer() {
    // A renderer destroyed without OnDisable (never attached to a live object) is not listed.
    if (activeIndex_ != SIZE_MAX)
        OnDisable();
}

int Renderer::GetSortingLayerIndex() const {
    if (layerTableVersion_ != SortingLayers::Version() || cachedLayerName_ != sortingLayerName) {
        cachedLayerIndex_ = SortingLayers::SortIndexOf(sortingLayerName);
        cachedLayerName_ = sortingLayerName;
        layerTableVersion_ = SortingLayers::Version();
    }
    return cachedLayerIndex_;
}

Material* Renderer::GetSharedMaterial() const {
    return instance_ ? instance_.get() : material.Get();
}

void Renderer::SetSharedMaterial(Material* shared) {
    material.Set(shared);
    instance_.reset();
}

Material* Renderer::GetMaterial() {
    if (!instance_) {
        if (const Material* shared = material.Get()) {
            instance_ = shared->CreateInstance();
        } else {
            instance_ = std::make_unique<Material>();
            instance_->SetResourceName("Sprites-Default (Instance)");
        }
    }
    return instance_.get();
}

bool Renderer::IsVisible() const {
    return visibleFrame_ != 0 && visibleFrame_ == WorldRecorder::LastRecordedFrame();
}

void Renderer::SetEnabledInChildren(SceneObject& root, bool enabled) {
    ForEachRendererBelow(root, [enabled](Renderer& r) { r.SetEnabled(enabled); });
}

void Renderer::SetSortingLayerInChildren(SceneObject& root, const std::string& layerName) {
    ForEachRendererBelow(root, [&layerName](Renderer& r) { r.SetSortingLayerName(layerName); });
}

void Renderer::SetSortingOrderInChildren(SceneObject& root, int order) {
    ForEachRendererBelow(root, [order](Renderer& r) { r.SetSortingOrder(order); });
}

std::span<Renderer* const> Renderer::ActiveRenderers() {
    return Active();
}

void Renderer::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("sortingLayerName", sortingLayerName);
    visitor.Field("sortingOrder", sortingOrder);
    visitor.Field("material", material);
}

void Renderer::OnEnable() {
    if (activeIndex_ != SIZE_MAX)
        return;
    activeIndex_ = Active().size();
    Active().push_back(this);
}

void Renderer::OnDisable() {
    if (activeIndex_ == SIZE_MAX)
        return;
    auto& active = Active();
    Renderer* last = active.back();
    active[activeIndex_] = last;
    last->activeIndex_ = activeIndex_;
    active.pop_back();
    activeIndex_ = SIZE_MAX;
}

}  // namespace Engine
