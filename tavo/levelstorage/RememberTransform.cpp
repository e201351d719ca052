/*
 * Packs an object's placement, parent and presence settings into a plain struct and applies such a
 * struct back to the object. Both directions choose world or local values by the component's own
 * transformSpace, which the struct does not carry, so data must be loaded under the setting it was
 * saved with. OnSpawn stands apart from this: it renumbers a fresh copy so that it can be told
 * from its template.
 */
#include "tavo/levelstorage/RememberTransform.h"

#include <vector>

#include "engine/core/World.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

TransformData RememberTransform::SaveTransformData() const {
    TransformData data;
    data.objectID = constantID;
    data.savePrevented = savePrevented;
    const Engine::Transform& transform = GetSceneObject().GetTransform();
    const bool global = transformSpace == GlobalLocal::Global;
    const Engine::Vector3 position = global ? transform.GetPosition() : transform.GetLocalPosition();
    const Engine::Vector3 rotation = global ? transform.GetEulerAngles() : transform.GetLocalEulerAngles();
    // Scale is local in both spaces, unlike position and rotation.
    const Engine::Vector3 scale = transform.GetLocalScale();
    data.LocX = position.x;
    data.LocY = position.y;
    data.LocZ = position.z;
    data.RotX = rotation.x;
    data.RotY = rotation.y;
    data.RotZ = rotation.z;
    data.ScaleX = scale.x;
    data.ScaleY = scale.y;
    data.ScaleZ = scale.z;
    data.bringBack = saveScenePresence;
    // The template's ID is passed on only together with bringBack; otherwise it is 0.
    data.linkedPrefabID = saveScenePresence ? linkedPrefabID : 0;
    // parentID starts at 0, which LoadTransformData reads as "no parent".
    if (saveParent) {
        if (const Engine::SceneObject* parent = GetSceneObject().GetParent()) {
            const auto* parentID = parent->GetComponent<ConstantID>();
            if (parentID && parentID->constantID != 0) {
                data.parentID = parentID->constantID;
            } else {
                TavoDebug::LogWarning(
                    "Could not save " + GetSceneObject().GetName() + "'s parent since it has no Constant ID",
                    this);
            }
        }
    }
    return data;
}

void RememberTransform::LoadTransformData(const TransformData& data) {
    // Taken over before the test, so a set flag is itself restored even though the rest of the
    // data is then ignored.
    savePrevented = data.savePrevented;
    if (savePrevented)
        return;
    Engine::SceneObject& object = GetSceneObject();
    // The parent is settled before the placement, because local position, rotation and scale are
    // relative to the parent in force when they are written.
    if (saveParent) {
        if (data.parentID == 0) {
            object.SetParent(nullptr);
        } else if (StateHandler* stateHandler = KickStarter::stateHandler()) {
            // A parent that cannot be found leaves the parent as it is.
            if (ConstantID* parent = stateHandler->GetConstantIDManager().GetConstantID(data.parentID, true);
                parent && &parent->GetSceneObject() != &object) {
                // The test above also turns away an ID that leads back to this object, which
                // cannot be its own parent.
                object.SetParent(&parent->GetSceneObject());
            }
        }
    }
    Engine::Transform& transform = object.GetTransform();
    const Engine::Vector3 position(data.LocX, data.LocY, data.LocZ);
    const Engine::Vector3 rotation(data.RotX, data.RotY, data.RotZ);
    if (transformSpace == GlobalLocal::Global) {
        transform.SetPosition(position);
        transform.SetEulerAngles(rotation);
    } else {
        transform.SetLocalPosition(position);
        transform.SetLocalEulerAngles(rotation);
    }
    transform.SetLocalScale(Engine::Vector3(data.ScaleX, data.ScaleY, data.ScaleZ));
}

// The copy's ConstantIDs all share one number: with instance number 5012, the object's own and
// those found on its children become 5012. linkedPrefabID is left as it is, so the copy still
// points to its template; at 0 nothing is renumbered.
void RememberTransform::OnSpawn() {
    if (linkedPrefabID == 0)
        return;
    const int id = static_cast<int>(GetSceneObject().GetInstanceId());
    std::vector<ConstantID*> ids;
    GetSceneObject().GetComponentsInChildren(ids, true);
    for (ConstantID* each : ids)
        each->constantID = id;
    TavoDebug::Log("Spawned new instance of " + GetSceneObject().GetName() +
                   ", given new ID: " + std::to_string(id));
}

void RememberTransform::VisitFields(Engine::FieldVisitor& v) {
    ConstantID::VisitFields(v);
    v.Field("saveParent", saveParent);
    v.Field("saveScenePresence", saveScenePresence);
    v.Field("linkedPrefabID", linkedPrefabID);
    v.Field("transformSpace", transformSpace);
    v.Field("savePrevented", savePrevented);
}

}  // namespace Tavo
