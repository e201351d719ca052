/*
 * Saves an NPC's hotspot state, transform and character data in one flat record. Loading reads and
 * checks the transform and character fields first and only then changes the scene, so a record
 * refused there leaves the NPC as it was. When a RememberHotspot sits on the same object, it has
 * charge of the hotspot, and both Start and LoadData here leave the hotspot alone.
 */
#include "tavo/levelstorage/RememberNPC.h"

#include "tavo/characters/NPC.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/levelstorage/RememberHotspot.h"

namespace Tavo {

namespace {

// The record keys of the transform, in their order.
constexpr const char* kNpcTransformKeys[] = {"LocX", "LocY",   "LocZ",   "RotX",  "RotY",
                                             "RotZ", "ScaleX", "ScaleY", "ScaleZ"};

}  // namespace

void RememberNPC::Start() {
    // Registers again with the constant-ID registry.
    Remember::Start();
    // Data loaded before Start takes precedence over startState.
    if (loadedData || startState != StartState::Off || GetComponent<RememberHotspot>())
        return;
    if (Hotspot* hotspot = GetComponent<Hotspot>())
        hotspot->TurnOff(false);
}

std::string RememberNPC::SaveData() {
    RememberRecord record = NewRecord();
    const Hotspot* hotspot = GetComponent<Hotspot>();
    // Without a hotspot the record says true.
    record.Set("isOn", hotspot ? hotspot->IsOn() : true);
    const Engine::Transform& transform = GetSceneObject().GetTransform();
    const Engine::Vector3 position = transform.GetPosition();
    const Engine::Vector3 rotation = transform.GetEulerAngles();
    const Engine::Vector3 scale = transform.GetLocalScale();
    // Must follow the order of kNpcTransformKeys, since values are paired with keys by index: the
    // fourth value, rotation.x, goes under "RotX".
    const float values[] = {position.x, position.y, position.z, rotation.x, rotation.y,
                            rotation.z, scale.x,    scale.y,    scale.z};
    for (std::size_t i = 0; i < std::size(values); ++i)
        record.Set(kNpcTransformKeys[i], values[i]);
    if (const NPC* npc = GetComponent<NPC>()) {
        CharacterData data = npc->SaveData();
        // The character fields go into the same record beside the transform keys, through the same
        // VisitFields that LoadData uses to read them.
        record.SetFields([&data](Engine::FieldVisitor& v) { data.VisitFields(v); });
    }
    return record.Text();
}

void RememberNPC::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record =
        ReadRecord(stringData, "NPCData", {"isOn", "LocX", "LocY", "LocZ"});
    if (!record)
        return;
    float values[std::size(kNpcTransformKeys)] = {};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // All nine numbers are needed, rotation and scale included, although ReadRecord above is
        // given only the position keys and isOn.
        if (!record->Get(kNpcTransformKeys[i], values[i])) {
            WarnRecordProblem(
                "NPCData", std::string("has no number ") + kNpcTransformKeys[i] + ", so it was not loaded");
            return;
        }
    }
    CharacterData data;
    NPC* npc = GetComponent<NPC>();
    if (npc) {
        // Starts from the NPC's present data, and the record's fields are then read over it. This
        // works on a copy, so a failure has not yet touched the NPC.
        data = npc->SaveData();
        std::string problem;
        if (!record->GetFields([&data](Engine::FieldVisitor& v) { data.VisitFields(v); }, problem)) {
            WarnRecordProblem("NPCData", "has character fields that cannot be read (" + problem +
                                             "), so it was not loaded");
            return;
        }
    }
    // Past the last refusal, so a record that was turned down does not stop Start from applying
    // startState.
    loadedData = true;
    bool isOn = true;
    record->Get("isOn", isOn);
    if (Hotspot* hotspot = GetComponent<Hotspot>(); hotspot && !GetComponent<RememberHotspot>()) {
        if (isOn)
            hotspot->TurnOn(false);
        else
            hotspot->TurnOff(false);
    }
    Engine::Transform& transform = GetSceneObject().GetTransform();
    // Indexes 0 to 2 are position, 3 to 5 angles and 6 to 8 local scale, matching the getters in
    // SaveData.
    transform.SetPosition(Engine::Vector3(values[0], values[1], values[2]));
    transform.SetEulerAngles(Engine::Vector3(values[3], values[4], values[5]));
    transform.SetLocalScale(Engine::Vector3(values[6], values[7], values[8]));
    if (npc)
        npc->LoadData(data);
}

void RememberNPC::VisitFields(Engine::FieldVisitor& v) {
    Remember::VisitFields(v);
    // Only startState is visited; loadedData is run-time state and stays out.
    v.Field("startState", startState);
}

}  // namespace Tavo
