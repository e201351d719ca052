#include "tavo/interaction/CursorManager.h"

namespace Tavo {

void CursorManager::VisitFields(Engine::FieldVisitor& v) {
    v.Field("cursorRendering", cursorRendering);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::CursorRendering>::Names() {
    static constexpr EnumName names[] = {{0, "Software"}, {1, "Hardware"}};
    return names;
}
}  // namespace Engine
