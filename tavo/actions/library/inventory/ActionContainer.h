#pragma once
// The container Actions. Each addresses a container: the open one (useActive), or the given one,
// which a scene-object parameter or a constant ID may replace. Without a container they warn; the
// check then takes its false output.
//
// ActionContainerSet ("Container: Add or remove"): adds an item to the container, removes it
//   (optionally moving it into the player's inventory) or empties the container.
//       {"type": "ActionContainerSet", "containerAction": "Remove", "useActive": true, "invID": 2,
//        "transferToPlayer": true}
// ActionContainerCheck ("Container: Check"): whether the container holds an item, or how many.
// ActionContainerOpen ("Container: Open"): opens the container (Container::Interact).

#include "engine/core/Handle.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/ActionCheck.h"
#include "tavo/actions/ActionConditions.h"
#include "tavo/actions/library/inventory/InventoryActionEnums.h"

namespace Tavo {

class Container;

// The fields that name the container.
struct ContainerTarget {
    bool useActive = false;
    int constantID = 0;
    int parameterID = -1;
    Engine::Handle<Container> container;

    // The container now; nullptr when there is none.
    Container* Resolve(ParameterList* parameters) const;
    void VisitFields(Engine::FieldVisitor& visitor);
};

class ActionContainerSet final : public Action {
public:
    ContainerAction containerAction = ContainerAction::Add;
    int invParameterID = -1;
    int invID = 0;
    int invNumber = 0;
    ContainerTarget target;
    bool setAmount = false;
    int amountParameterID = -1;
    int amount = 1;
    bool transferToPlayer = false;
    bool removeAllInstances = false;

    ActionContainerSet();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void RemoveItem(Container& container) const;
    void RemoveEverything(Container& container) const;
    Engine::Handle<Container> runtimeContainer_;
    int runtimeInvID_ = 0;
    int runtimeAmount_ = 1;
};

class ActionContainerCheck final : public ActionCheck {
public:
    int invParameterID = -1;
    int invID = 0;
    int invNumber = 0;
    ContainerTarget target;
    bool doCount = false;
    int intValue = 1;
    IntCondition intCondition = IntCondition::EqualTo;

    ActionContainerCheck();

    void AssignValues(ParameterList* parameters) override;
    ActionEnd End(const ActionSequence& actions) override;
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Container> runtimeContainer_;
    int runtimeInvID_ = 0;
};

class ActionContainerOpen final : public Action {
public:
    ContainerTarget target;

    ActionContainerOpen();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Container> runtimeContainer_;
};

}  // namespace Tavo
