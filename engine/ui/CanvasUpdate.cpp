#include "engine/ui/CanvasUpdate.h"

#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSignature.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {
namespace {

template <class I>
void AppendCanvasLayoutParts(const std::vector<ComponentPart<I>>& parts, LayoutSignature& signature) {
    for (const auto& [component, part] : parts) {
        signature.Add(static_cast<const void*>(component));
        const bool enabled = component->IsActiveAndEnabled();
        signature.Add(enabled);
        if (enabled)
            part->AppendLayoutInputs(signature);
    }
}

// What layout reads under `rect`, in the order the rebuilder visits (active objects, pre-order).
void AppendCanvasLayoutTree(const RectTransform& rect, LayoutSignature& signature) {
    const SceneObject& object = rect.GetSceneObject();
    signature.Add(static_cast<const void*>(&rect));
    signature.Add(object.IsActiveInHierarchy());
    if (!object.IsActiveInHierarchy())
        return;
    signature.Add(rect.anchorMin);
    signature.Add(rect.anchorMax);
    signature.Add(rect.pivot);
    signature.Add(rect.anchoredPosition);
    signature.Add(rect.sizeDelta);
    const ElementParts& parts = rect.GetParts();
    AppendCanvasLayoutParts(parts.layoutElements, signature);
    AppendCanvasLayoutParts(parts.selfControllers, signature);
    AppendCanvasLayoutParts(parts.controllers, signature);
    for (const auto& [component, ignorer] : parts.layoutIgnorers)
        signature.Add(component->IsActiveAndEnabled() && ignorer->IgnoreLayout());
    signature.Add(object.GetChildCount());
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        const SceneObject& child = *object.GetChild(i);
        if (const RectTransform* childRect = RectTransform::Of(child))
            AppendCanvasLayoutTree(*childRect, signature);
        else
            signature.Add(static_cast<const void*>(&child));
    }
}

void SignCanvasLayout(const Canvas& canvas, const RectTransform& root, LayoutSignature& signature) {
    signature.Add(canvas.GetCanvasSize());
    signature.Add(canvas.GetScaleFactor());
    AppendCanvasLayoutTree(root, signature);
}

// Each canvas's signature taken after its last layout, and the last full update that saw it.
// Laying out again over inputs equal to the recorded ones would give the recorded result, so a
// canvas whose inputs match is not laid out again, in this frame or a later one. Keyed by address:
// a new canvas at a freed address is laid out again unless everything layout reads is equal, when
// the result would be too.
struct CanvasLayoutRecord {
    LayoutSignature signature;
    unsigned generation = 0;
};
struct CanvasLayoutRecords {
    std::unordered_map<const Canvas*, CanvasLayoutRecord> byCanvas;
    unsigned generation = 0;
};
CanvasLayoutRecords& TheCanvasLayoutRecords() {
    static CanvasLayoutRecords records;
    return records;
}

}  // namespace

void UpdateCanvases(CanvasUpdatePass pass) {
    CanvasLayoutRecords& records = TheCanvasLayoutRecords();
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    if (pass == CanvasUpdatePass::Full) {
        ++records.generation;
        // Forget canvases gone for a while, so the table does not grow with every canvas ever made.
        std::erase_if(records.byCanvas,
                      [&](const auto& entry) { return records.generation - entry.second.generation > 2; });
    }
    for (Canvas* canvas : canvases) {
        canvas->UpdatePlacement();
        auto* rect = RectTransform::Of(canvas->GetSceneObject());
        if (!rect)
            continue;
        CanvasLayoutRecord& record = records.byCanvas[canvas];
        bool unchanged = false;
        if (record.generation != 0) {
            record.signature.BeginVerifying();
            SignCanvasLayout(*canvas, *rect, record.signature);
            unchanged = record.signature.Matches();
        }
        if (!unchanged) {
            LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
            record.signature.BeginRecording();
            SignCanvasLayout(*canvas, *rect, record.signature);
        }
        record.generation = records.generation;
        rect->PlaceSubtree();
    }
    for (Selectable* selectable : Selectable::AllSelectables())
        selectable->ApplyTransition();
}

}  // namespace Engine
