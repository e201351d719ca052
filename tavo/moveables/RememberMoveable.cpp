/*
 * Captures an object's on state, transform and track position in a MoveableData and puts them back
 * on load. Saving fills the struct, lets the Moveable amend it, then writes it as a text record;
 * loading reads the same fields and applies them in a fixed order, since later steps can override
 * earlier ones. loadedData links loading to Awake: once data has been applied, startState no
 * longer counts.
 */
#include "tavo/moveables/RememberMoveable.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tavo/moveables/DragBase.h"
#include "tavo/moveables/DragTrack.h"
#include "tavo/moveables/Moveable.h"
#include "tavo/moveables/Moveable_Drag.h"

namespace Tavo {

void RememberMoveable::Awake() {
    Remember::Awake();
    if (loadedData || startState != StartState::Off)
        return;
    if (auto* draggable = GetComponent<DragBase>())
        draggable->TurnOff();
}

MoveableData RememberMoveable::SaveMoveableData() const {
    MoveableData data;
    data.objectID = constantID;
    data.savePrevented = savePrevented;
    const Engine::Transform& t = GetSceneObject().GetTransform();
    if (const auto* draggable = GetComponent<DragBase>())
        data.isOn = draggable->IsOn();
    // Without a connected track these two values keep MoveableData's defaults.
    if (const auto* drag = GetComponent<Moveable_Drag>(); drag && drag->ConnectedTrack()) {
        data.trackValue = drag->trackValue;
        data.revolutions = drag->revolutions;
    }
    const Engine::Vector3 position = t.GetPosition();
    const Engine::Vector3 angles = t.GetEulerAngles();
    const Engine::Vector3 scale = t.GetLocalScale();
    data.LocX = position.x;
    data.LocY = position.y;
    data.LocZ = position.z;
    data.RotX = angles.x;
    data.RotY = angles.y;
    data.RotZ = angles.z;
    data.ScaleX = scale.x;
    data.ScaleY = scale.y;
    data.ScaleZ = scale.z;
    // The Moveable comes last because it receives the filled struct and returns the one to store,
    // so its changes win over the values taken from the transform.
    if (const auto* moveable = GetComponent<Moveable>())
        data = moveable->SaveData(data);
    return data;
}

std::string RememberMoveable::SaveData() {
    const MoveableData data = SaveMoveableData();
    RememberRecord record = NewRecord();
    record.Set("isOn", data.isOn);
    record.Set("trackValue", data.trackValue);
    record.Set("revolutions", data.revolutions);
    record.Set("LocX", data.LocX);
    record.Set("LocY", data.LocY);
    record.Set("LocZ", data.LocZ);
    record.Set("doEulerRotation", data.doEulerRotation);
    record.Set("RotW", data.RotW);
    record.Set("RotX", data.RotX);
    record.Set("RotY", data.RotY);
    record.Set("RotZ", data.RotZ);
    record.Set("ScaleX", data.ScaleX);
    record.Set("ScaleY", data.ScaleY);
    record.Set("ScaleZ", data.ScaleZ);
    record.Set("inWorldSpace", data.inWorldSpace);
    return record.Text();
}

void RememberMoveable::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record = ReadRecord(
        stringData, "MoveableData", {"isOn", "LocX", "LocY", "LocZ", "ScaleX", "ScaleY", "ScaleZ"});
    // A record that cannot be read leaves the object and loadedData untouched, so startState still
    // applies in Awake.
    if (!record)
        return;
    MoveableData data;
    data.objectID = constantID;
    record->Get("isOn", data.isOn);
    record->Get("trackValue", data.trackValue);
    record->Get("revolutions", data.revolutions);
    record->Get("LocX", data.LocX);
    record->Get("LocY", data.LocY);
    record->Get("LocZ", data.LocZ);
    record->Get("doEulerRotation", data.doEulerRotation);
    record->Get("RotW", data.RotW);
    record->Get("RotX", data.RotX);
    record->Get("RotY", data.RotY);
    record->Get("RotZ", data.RotZ);
    record->Get("ScaleX", data.ScaleX);
    record->Get("ScaleY", data.ScaleY);
    record->Get("ScaleZ", data.ScaleZ);
    record->Get("inWorldSpace", data.inWorldSpace);
    LoadMoveableData(data);
}

void RememberMoveable::LoadMoveableData(const MoveableData& data) {
    loadedData = true;
    auto* draggable = GetComponent<DragBase>();
    if (draggable) {
        if (data.isOn)
            draggable->TurnOn();
        else
            draggable->TurnOff();
    }
    Engine::Transform& t = GetSceneObject().GetTransform();
    t.SetPosition(Engine::Vector3(data.LocX, data.LocY, data.LocZ));
    // Without the flag the rotation is not set here; the data still reaches the Moveable below.
    if (data.doEulerRotation)
        t.SetEulerAngles(Engine::Vector3(data.RotX, data.RotY, data.RotZ));
    t.SetLocalScale(Engine::Vector3(data.ScaleX, data.ScaleY, data.ScaleZ));
    // The argument true asks for no events, so loading does not run the drop list.
    if (draggable && draggable->isHeld)
        draggable->LetGo(true);
    if (auto* drag = GetComponent<Moveable_Drag>()) {
        // Keeps the scene start from moving the object to trackValueOnStart over its loaded
        // position.
        drag->MarkPlacedByLoad();
        // The automatic move ends without jumping to its target; left active, it could carry the
        // object away from the loaded value.
        drag->StopAutoMove(false);
        drag->revolutions = data.revolutions;
        drag->trackSpeed = 0.0f;
        if (DragTrack* track = drag->track.Get(); track && drag->dragMode == DragMode::LockToTrack) {
            // Comes after the transform is restored, so for a track-bound object the track value
            // decides over the saved position.
            track->SetPositionAlong(data.trackValue, *drag);
        }
    }
    if (auto* moveable = GetComponent<Moveable>())
        moveable->LoadData(data);
}

void RememberMoveable::VisitFields(Engine::FieldVisitor& v) {
    Remember::VisitFields(v);
    v.Field("startState", startState);
}

}  // namespace Tavo
