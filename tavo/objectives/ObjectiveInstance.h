#pragma once
// ObjectiveInstance: a started objective and its current state. The instance keeps the objective's
// ID and looks the objective up in the catalogue when asked, so it never holds a catalogue entry
// that has gone; without a catalogue (or an entry of that ID) it is unlinked.
//
// A current state ID that is not one of the objective's states (authored or loaded) is reported
// once, with a warning; such an instance has no CurrentState and so counts as neither active,
// complete nor failed.

#include <optional>
#include <string>
#include <string_view>

namespace Tavo {

class Objective;
class ObjectiveState;

class ObjectiveInstance {
public:
    // State 0.
    explicit ObjectiveInstance(int objectiveID);
    // The starting state is stored without being looked up.
    ObjectiveInstance(int objectiveID, int startingStateID);
    // From the text ID ":" stateID. nullopt (after a warning) when the text does not have exactly
    // two fields or its ID is not a catalogue objective; a state that does not parse is 0 (with a
    // warning).
    static std::optional<ObjectiveInstance> FromSaveData(std::string_view piece, std::string_view wholeText);

    int ObjectiveID() const { return objectiveID_; }
    // The catalogue objective; nullptr when unlinked.
    Objective* GetObjective() const;
    // The current state; nullptr when unlinked or the ID is not one of the objective's states.
    ObjectiveState* CurrentState() const;
    int CurrentStateID() const { return currentStateID_; }
    // Changes the state: refused (with the "as it is locked." message) while the current state is a
    // locked Complete or Fail one and `value` differs; refused with a warning when the objective has
    // no such state; otherwise stored, and OnObjectiveUpdate is raised when it changed. True when
    // the state changed.
    bool SetCurrentStateID(int value);
    // ID ":" currentStateID.
    std::string SaveData() const;

    // Raises OnObjectiveUpdate / OnObjectiveSelect with the objective and its current state.
    void RaiseUpdate() const;
    void RaiseSelect() const;

private:
    int objectiveID_ = 0;
    int currentStateID_ = 0;
    mutable bool reportedBadState_ = false;
};

}  // namespace Tavo
