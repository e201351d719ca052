#pragma once
// RememberTransform: remembers the object's placement (world or local position and rotation, local
// scale), optionally its parent (by the parent's constant ID) and, with saveScenePresence, whether
// it is in the scene at all: an object that was removed is removed again on return, and one that
// is missing is made again from the template whose RememberTransform has linkedPrefabID (templates
// under "SaveableData/Prefabs", else any template), found by that ID only.
//     {"type": "RememberTransform", "constantID": 9, "saveScenePresence": true, "linkedPrefabID": 9}

#include <string>

#include "tavo/kernel/ConstantID.h"

namespace Tavo {

enum class GlobalLocal : int { Global = 0, Local = 1 };
enum class Hand : int { Left = 0, Right = 1 };

struct TransformData {
    int objectID = 0;
    bool savePrevented = false;
    float LocX = 0, LocY = 0, LocZ = 0;
    float RotX = 0, RotY = 0, RotZ = 0;
    float ScaleX = 1, ScaleY = 1, ScaleZ = 1;
    bool bringBack = false;
    int linkedPrefabID = 0;
    int parentID = 0;
    bool parentIsNPC = false;
    bool parentIsPlayer = false;
    Hand heldHand = Hand::Right;
    int parentPlayerID = -1;
};

class RememberTransform final : public ConstantID {
public:
    bool saveParent = false;
    bool saveScenePresence = false;
    int linkedPrefabID = 0;
    GlobalLocal transformSpace = GlobalLocal::Global;
    bool savePrevented = false;

    TransformData SaveTransformData() const;
    // Copies savePrevented and stops when it is set; otherwise re-parents (when asked and the parent
    // is found) and applies the placement.
    void LoadTransformData(const TransformData& data);
    // A copy spawned at run time from a template: with a linkedPrefabID, every ConstantID of the copy
    // takes the object's unique instance number as its ID.
    void OnSpawn();

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::GlobalLocal> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {{0, "Global"}, {1, "Local"}};
        return names;
    }
};
template <>
struct EnumTraits<Tavo::Hand> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {{0, "Left"}, {1, "Right"}};
        return names;
    }
};
}  // namespace Engine
