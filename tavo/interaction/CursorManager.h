#pragma once
// CursorManager: the cursor settings asset (one of the eight managers). Its icons and labels arrive
// with the input subsystem.

#include <span>

#include "engine/core/Asset.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

class CursorManager final : public Engine::Asset, public ICursorManager {
public:
    CursorRendering cursorRendering = CursorRendering::Software;

    CursorRendering GetCursorRendering() const override { return cursorRendering; }
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::CursorRendering> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
