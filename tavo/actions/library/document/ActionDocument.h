#pragma once
// The document Actions (category Document). Each takes its document from a parameter of type
// Document when parameterID names one, else from documentID; a document the catalogue does not have
// makes the Action do nothing (a check stops its list), with a warning.
//
// ActionDocumentOpen ("Open"): collects the document first when addToCollection is set, then
//   opens it, which turns on menus of appear type OnViewDocument. Finishes at once.
//       {"type": "ActionDocumentOpen", "documentID": 0, "addToCollection": true}
// ActionDocumentCollection ("Add or remove"): documentCollectionMethod Add 0, Remove 1 or Clear 2
//   (Clear empties the whole collection). Finishes at once.
// ActionDocumentCheck ("Check"): true when the document is in the collection.

#include "tavo/actions/Action.h"
#include "tavo/actions/ActionCheck.h"

namespace Tavo {

enum class DocumentCollectionMethod : int { Add = 0, Remove = 1, Clear = 2 };

class ActionDocumentOpen final : public Action {
public:
    int documentID = 0;
    int parameterID = -1;
    bool addToCollection = false;

    ActionDocumentOpen();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int runtimeDocumentID_ = 0;
};

class ActionDocumentCollection final : public Action {
public:
    int documentID = 0;
    int parameterID = -1;
    DocumentCollectionMethod documentCollectionMethod = DocumentCollectionMethod::Add;

    ActionDocumentCollection();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int runtimeDocumentID_ = 0;
};

class ActionDocumentCheck final : public ActionCheck {
public:
    int documentID = 0;
    int parameterID = -1;

    ActionDocumentCheck();
    void AssignValues(ParameterList* parameters) override;
    ActionEnd End(const ActionSequence& actions) override;
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int runtimeDocumentID_ = 0;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::DocumentCollectionMethod> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
