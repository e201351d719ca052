#include "engine/ui/CanvasUpdate.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {
void UpdateCanvases() {
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        canvas->UpdatePlacement();
        if (auto* rect = RectTransform::Of(canvas->GetSceneObject())) {
            LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
            rect->PlaceSubtree();
        }
    }
    for (Selectable* selectable : Selectable::AllSelectables())
        selectable->ApplyTransition();
}

}  // namespace Engine
