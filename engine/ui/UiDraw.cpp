/*
 * Collects the canvas graphics and has each visible one add its own items to the draw list, given
 * its canvas, sort order, group opacity and clip.
 */
#include "engine/ui/UiDraw.h"

#include "engine/core/CallbackGuard.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGraphics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawContext.h"

namespace Engine {

void DrawCanvases(DrawList& drawList) {
    CanvasGraphics graphics;
    graphics.Collect();
    for (const CanvasGraphic& entry : graphics.Entries()) {
        // A group opacity of zero hides the graphic whatever its own colour.
        if (entry.groupAlpha <= 0)
            continue;
        const UiDrawContext context{drawList, *entry.canvas, entry.canvas->sortingOrder, entry.groupAlpha,
                                    entry.clip};
        GuardedCall(*entry.graphic, "AppendDrawItems", [&] { entry.graphic->AppendDrawItems(context); });
    }
}

}  // namespace Engine
