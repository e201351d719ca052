/*
 * Hands the asset's fields to a visitor under their content keys, the base class's first, so the
 * key strings must stay in step with existing content.
 */
#include "tavo/menus/MenuManager.h"

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

void MenuManager::VisitFields(Engine::FieldVisitor& v) {
    Asset::VisitFields(v);
    v.Field("menus", menus);
    v.Field("keyboardControlWhenPaused", keyboardControlWhenPaused);
    v.Field("keyboardControlWhenDialogOptions", keyboardControlWhenDialogOptions);
    v.Field("horizontalInputAxis", horizontalInputAxis);
    v.Field("verticalInputAxis", verticalInputAxis);
    v.Field("autoSelectValidRaycasts", autoSelectValidRaycasts);
}

}  // namespace Tavo
