/*
 * Holds what renderers share: the list of enabled ones, the sorting layer lookup and the choice of
 * material. OnEnable and OnDisable keep a process-wide registry that CollectActiveRenderers reads.
 * The material drawn with is the renderer's own copy if GetMaterial has made one, otherwise the
 * shared one.
 */
#include "engine/render/Renderer.h"

#include <vector>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/render/CreationSequence.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/WorldRecorder.h"

namespace Engine {
namespace {

EnabledRegistry<Renderer>& EnabledRenderers() {
    static EnabledRegistry<Renderer> renderers;
    return renderers;
}

template <class F>
void ForEachRendererBelow(SceneObject& root, F&& apply) {
    std::vector<Renderer*> renderers;
    // The true argument includes inactive objects.
    root.GetComponentsInChildren<Renderer>(renderers, true);
    for (Renderer* renderer : renderers)
        apply(*renderer);
}

}  // namespace

Renderer::Renderer() : sequence_(NextRenderCreationSequence()) {}

Renderer::~Renderer() {
    // Removes again at destruction, so the registry can't keep a dangling pointer to a renderer
    // destroyed while enabled.
    EnabledRenderers().Remove(*this);
}

int Renderer::GetSortingLayerIndex() const {
    // The name is compared as well as the table version, because sortingLayerName is a public
    // field that can change without the setter.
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
    // Destroys the own copy, so pointers obtained earlier from GetMaterial are no longer valid.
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
    // Zero is the starting value and means not drawn yet; it must not match a last recorded frame
    // of zero.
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

void Renderer::CollectActiveRenderers(std::vector<Renderer*>& out) {
    EnabledRenderers().Collect(out);
}

void Renderer::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("sortingLayerName", sortingLayerName);
    visitor.Field("sortingOrder", sortingOrder);
    visitor.Field("material", material);
}

void Renderer::OnEnable() {
    EnabledRenderers().Add(*this);
}

void Renderer::OnDisable() {
    EnabledRenderers().Remove(*this);
}

}  // namespace Engine
