#pragma once
// Action: the abstract base of every scripted step of an action list. An Action is a shared data
// object owned by the list or asset that contains it (see ActionSequence.h).
//
// The run contract between a list and its Actions:
// - Before each call the list assigns the parent list and the parameter values
//   (AssignParentList, AssignValues).
// - Run() returns a wait in seconds. About 0: the Action has finished and the next one starts in
//   the same frame. Otherwise the Action says it is still busy by setting isRunning inside Run();
//   while it stays set the list calls Run() again after that many seconds of game time (a
//   positive value) or at the end of the current frame and then once per frame (a negative value,
//   e.g. defaultPauseTime). A Run() that returns a wait but leaves isRunning false has finished.
// - Skip() does the Action's final effect at once (used when the list is skipped); by default it
//   calls Run() once.
// - End(actions) says where execution goes next; by default the Action's own end fields.
//
// Content: {"type": "<registered Action type>", "comment": "...", "endAction": "Skip",
// "skipAction": 3, ...}; fields left out keep the defaults the constructor sets.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/reflect/Reflectable.h"
#include "engine/math/Vector3.h"
#include "tavo/actions/ActionConditions.h"
#include "tavo/actions/ActionEnd.h"
#include "tavo/actions/ActionEnums.h"
#include "tavo/actions/ActionParameter.h"
#include "tavo/actions/ActionSequence.h"

namespace Engine {
class SceneObject;
}

namespace Tavo {

class ActionList;
class Cutscene;
class GVar;
class IPlayer;
class Variables;

class Action : public Engine::Reflectable, public std::enable_shared_from_this<Action> {
public:
    // The value Run returns to be called again on the next frame.
    static constexpr float defaultPauseTime = -1.0f;

    // --- Identity (set by each subclass's constructor) -----------------------------------------------
    ActionCategory category = ActionCategory::Custom;
    std::string title;
    std::string description;
    // Outgoing connections: 1 for plain Actions, 2 for checks, n for multiple checks.
    int numSockets = 1;

    // --- Authored ------------------------------------------------------------------------------------
    bool showComment = false;
    std::string comment;  // may contain tokens
    bool willWait = false;
    ResultAction endAction = ResultAction::Continue;
    int skipAction = -1;
    std::weak_ptr<Action> skipActionActual;  // set by program code; preferred over skipAction
    Engine::Handle<Cutscene> linkedCutscene;
    Engine::AssetRef<ActionListAsset> linkedAsset;
    bool isEnabled = true;

    // --- Run state -----------------------------------------------------------------------------------
    bool isRunning = false;
    bool isAssetFile = false;  // the Action belongs to an asset
    // The end taken the last time this Action finished; NoResult() when none is recorded.
    ActionEnd lastResult = ActionEnd::NoResult();

    ~Action() override = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // --- The run contract (see above) ----------------------------------------------------------------
    virtual float Run() { return 0.0f; }
    virtual void Skip() { Run(); }
    virtual ActionEnd End(const ActionSequence& actions);
    virtual void AssignParentList(ActionList* actionList) { (void)actionList; }
    // Reads parameter values into the Action's run-time fields; `parameters` is nullptr when the list
    // has none.
    virtual void AssignValues(ParameterList* parameters) { (void)parameters; }
    // Called when the list is reset; by default clears isRunning.
    virtual void Reset(ActionList* actionList);
    virtual void SetLastResult(const ActionEnd& actionEnd) { lastResult = actionEnd; }

    // --- Hooks for the list that runs it ---------------------------------------------------------------
    // True for an Action whose every end is followed at once (ActionParallel); the list then takes
    // Ends() instead of End() and starts one branch per end.
    virtual bool FollowsAllEnds() const { return false; }
    virtual std::vector<ActionEnd> Ends(const ActionSequence& actions) { return {End(actions)}; }
    // Tells an Action that starts other lists whether the list running it is a skippable blocking
    // one (ActionRunActionList keeps the lists it starts out of the skip queue then).
    virtual void SetCallerSkippable(bool callerIsSkippable) { (void)callerIsSkippable; }

    // --- Ends ----------------------------------------------------------------------------------------
    // An end with `resultAction` and the links. Skip: the position of `target` in `actions` when it
    // is there, else `skip` with -1 turned into 0. RunCutscene: an Action stored in an asset carries
    // only the asset.
    ActionEnd GenerateActionEnd(ResultAction resultAction, ActionListAsset* asset, Cutscene* cutscene,
                                int skip, const std::weak_ptr<Action>& target,
                                const ActionSequence& actions) const;
    static ActionEnd GenerateStopActionEnd() { return ActionEnd::FromStop(true); }
    // Copies an end into the Action's own end fields.
    void SetOutput(const ActionEnd& actionEnd);

    // --- Messages ------------------------------------------------------------------------------------
    // "<category>: <title>", which names the Action in messages.
    std::string CategoryAndTitle() const;
    // With showComment and a comment: logs it (tokens converted, with the list's parameters),
    // followed by where it came from.
    void PrintComment(ActionList* actionList);
    // The log with the list (the one that ran this Action last) and this Action appended.
    void Log(const std::string& message) const;
    void LogWarning(const std::string& message) const;
    void LogError(const std::string& message) const;
    // The list that ran this Action last; nullptr when none or it has gone.
    ActionList* GetRunningList() const;

    // --- Parameter helpers ---------------------------------------------------------------------------
    // Each returns the value of the parameter with that ID when it exists and has the accepted
    // type, and otherwise `field` unchanged.
    static ActionParameter* GetParameterWithID(ParameterList* parameters, int id);
    static std::string AssignString(ParameterList* parameters, int id, const std::string& field);  // String
    static BoolValue AssignBoolean(ParameterList* parameters, int id,
                                   BoolValue field);                           // Boolean: True for 1
    static int AssignInteger(ParameterList* parameters, int id, int field);    // Integer
    static float AssignFloat(ParameterList* parameters, int id, float field);  // Float
    static Engine::Vector3 AssignVector3(ParameterList* parameters, int id, const Engine::Vector3& field);
    static int AssignVariableID(ParameterList* parameters, int id, int field);  // Global or LocalVariable
    // Any type: the parameter's variable (nullptr for types without one).
    static GVar* AssignVariable(ParameterList* parameters, int id, GVar* field);
    static Variables* AssignVariablesComponent(ParameterList* parameters, int id, Variables* field);
    static int AssignInvItemID(ParameterList* parameters, int id, int field);   // InventoryItem
    static int AssignDocumentID(ParameterList* parameters, int id, int field);  // Document
    // AssetObject whose asset is a T.
    template <class T>
    static T* AssignObject(ParameterList* parameters, int id, T* field);
    // The scene object: a ComponentVariable parameter's component object (else `field`); a
    // SceneObject parameter's object by ConstantID = intValue (when not 0 and found), else its
    // object; without a usable parameter, the object with `constantID` (when not 0 and found), else
    // `field`.
    static Engine::SceneObject* AssignFile(ParameterList* parameters, int id, int constantID,
                                           Engine::SceneObject* field);
    // The object with `constantID` when not 0 and found, else `field`.
    static Engine::SceneObject* AssignFile(int constantID, Engine::SceneObject* field);
    // The component form: the first T on the resolved object (`field`'s object stands in for the
    // field).
    template <class T>
    static T* AssignFile(ParameterList* parameters, int id, int constantID, T* field);
    // An Integer parameter may replace playerID. A negative ID, or player switching not allowed:
    // the current player. Otherwise the loaded player character with that ID (nullptr with a
    // warning when the settings have no such entry).
    static IPlayer* AssignPlayer(int playerID, ParameterList* parameters, int playerParameterID);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Only concrete kinds are made.
    Action() = default;

private:
    friend class ActionList;
    Engine::Handle<ActionList> runningList_;
};

template <class T>
T* Action::AssignObject(ParameterList* parameters, int id, T* field) {
    const ActionParameter* parameter = GetParameterWithID(parameters, id);
    if (parameter && parameter->parameterType == ParameterType::AssetObject) {
        if (T* typed = dynamic_cast<T*>(parameter->objectValue.Get()))
            return typed;
    }
    return field;
}

template <class T>
T* Action::AssignFile(ParameterList* parameters, int id, int constantID, T* field) {
    Engine::SceneObject* fieldObject = field ? &field->GetSceneObject() : nullptr;
    Engine::SceneObject* object = AssignFile(parameters, id, constantID, fieldObject);
    if (object == fieldObject)
        return field;
    return object ? object->template GetComponent<T>() : nullptr;
}

}  // namespace Tavo
