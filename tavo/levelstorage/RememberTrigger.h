#pragma once
// RememberTrigger and RememberCollider: remember whether the object's 2D collider is enabled.
// Record TriggerData / ColliderData: isOn. At creation (while the game runs, unless data was loaded
// first) the collider is enabled when startState is On and disabled when it is Off.
//     {"type": "RememberTrigger", "constantID": 7, "startState": "Off"}

#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class RememberColliderState : public Remember {
public:
    StartState startState = StartState::On;
    bool loadedData = false;

    void Awake() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    explicit RememberColliderState(const char* recordName) : recordName_(recordName) {}

private:
    const char* recordName_;
};

class RememberTrigger final : public RememberColliderState {
public:
    RememberTrigger() : RememberColliderState("TriggerData") {}
};

class RememberCollider final : public RememberColliderState {
public:
    RememberCollider() : RememberColliderState("ColliderData") {}
};

}  // namespace Tavo
