/*
 * Puts the object's 2D collider into its remembered or its starting state. LoadData may run before
 * Awake; the loadedData flag it sets then keeps Awake from overwriting the restored state with
 * startState. SaveData writes the isOn value that LoadData reads back.
 */
#include "tavo/levelstorage/RememberTrigger.h"

#include "engine/physics2d/Collider2D.h"

namespace Tavo {

void RememberColliderState::Awake() {
    if (loadedData)
        return;
    if (auto* collider = GetComponent<Engine::Collider2D>())
        collider->SetEnabled(startState == StartState::On);
}

std::string RememberColliderState::SaveData() {
    RememberRecord record = NewRecord();
    const auto* collider = GetComponent<Engine::Collider2D>();
    record.Set("isOn", collider && collider->IsEnabled());
    return record.Text();
}

void RememberColliderState::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record = ReadRecord(stringData, recordName_, {"isOn"});
    bool isOn = false;
    if (!record || !record->Get("isOn", isOn))
        return;
    // Set only once isOn has been read, so a refused record leaves startState in force.
    loadedData = true;
    if (auto* collider = GetComponent<Engine::Collider2D>())
        collider->SetEnabled(isOn);
}

void RememberColliderState::VisitFields(Engine::FieldVisitor& v) {
    Remember::VisitFields(v);
    v.Field("startState", startState);
}

}  // namespace Tavo
