/*
 * Opens documents, changes the player's collection and tests what is in it, as steps of an action
 * list. In each action AssignValues settles a run-time document ID from the parameter or the
 * field, and the later call looks that ID up through DocumentActionTarget. The collection is held
 * by RuntimeDocuments, which is fetched from KickStarter at each use, so the actions keep an ID
 * between calls and no pointer. VisitFields carries the fields to and from content and, on
 * reading, seeds the run-time ID.
 */
#include "tavo/actions/library/document/ActionDocument.h"

#include "tavo/documents/RuntimeDocuments.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

namespace {

// Can return nullptr. Callers must test the result unless DocumentActionTarget has just succeeded,
// which shows that the store exists.
RuntimeDocuments* DocumentActionStore() {
    return KickStarter::runtimeDocuments<RuntimeDocuments>();
}

// The catalogue document, or nullptr after a warning through `action`.
Document* DocumentActionTarget(Action& action, int documentID) {
    RuntimeDocuments* documents = DocumentActionStore();
    if (!documents) {
        action.LogWarning("Cannot use document " + std::to_string(documentID) +
                          ": there are no runtime documents.");
        return nullptr;
    }
    Document* document = documents->GetDocument(documentID);
    if (!document)
        action.LogWarning("Cannot find a document with ID " + std::to_string(documentID) + ".");
    return document;
}

}  // namespace

// --- Open --------------------------------------------------------------------------------------------------

ActionDocumentOpen::ActionDocumentOpen() {
    category = ActionCategory::Document;
    title = "Open";
    description = "Opens a document, causing any Menu of 'Appear type: On View Document' to open.";
}

void ActionDocumentOpen::AssignValues(ParameterList* parameters) {
    // The result goes to a separate run-time field, so a parameter's value does not overwrite the
    // documentID that VisitFields exposes.
    runtimeDocumentID_ = AssignDocumentID(parameters, parameterID, documentID);
}

float ActionDocumentOpen::Run() {
    if (Document* document = DocumentActionTarget(*this, runtimeDocumentID_)) {
        // Needs no null test, because the document found above came from this same store.
        RuntimeDocuments* documents = DocumentActionStore();
        // Collecting comes first, so the document is already in the collection when OpenDocument
        // runs.
        if (addToCollection)
            documents->AddToCollection(*document);
        documents->OpenDocument(document);
    }
    return 0.0f;
}

void ActionDocumentOpen::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("documentID", documentID);
    v.Field("parameterID", parameterID);
    v.Field("addToCollection", addToCollection);
    // Seeds the run-time ID so that Run has the loaded document even before AssignValues is
    // called. With a stored documentID of 3, both are 3 until AssignValues picks another.
    if (v.IsReading())
        runtimeDocumentID_ = documentID;
}

// --- Add or remove -----------------------------------------------------------------------------------------

ActionDocumentCollection::ActionDocumentCollection() {
    category = ActionCategory::Document;
    title = "Add or remove";
    description = "Adds or removes a document from the player's collection, or removes all of them.";
}

void ActionDocumentCollection::AssignValues(ParameterList* parameters) {
    runtimeDocumentID_ = AssignDocumentID(parameters, parameterID, documentID);
}

float ActionDocumentCollection::Run() {
    // The lookup comes before the choice of method, so even Clear, which does not use the
    // document, needs a documentID that the catalogue knows.
    Document* document = DocumentActionTarget(*this, runtimeDocumentID_);
    if (!document)
        return 0.0f;
    RuntimeDocuments* documents = DocumentActionStore();
    switch (documentCollectionMethod) {
        case DocumentCollectionMethod::Add:
            documents->AddToCollection(*document);
            break;
        case DocumentCollectionMethod::Remove:
            documents->RemoveFromCollection(*document);
            break;
        case DocumentCollectionMethod::Clear:
            documents->ClearCollection();
            break;
    }
    return 0.0f;
}

void ActionDocumentCollection::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("documentID", documentID);
    v.Field("parameterID", parameterID);
    v.Field("documentCollectionMethod", documentCollectionMethod);
    if (v.IsReading())
        runtimeDocumentID_ = documentID;
}

// --- Check -------------------------------------------------------------------------------------------------

ActionDocumentCheck::ActionDocumentCheck() {
    category = ActionCategory::Document;
    title = "Check";
    description = "Checks to see if a particular Document is in the Player's possession.";
}

void ActionDocumentCheck::AssignValues(ParameterList* parameters) {
    runtimeDocumentID_ = AssignDocumentID(parameters, parameterID, documentID);
}

// Separates an unknown document from one that is not collected. The first stops the list; the
// second is an ordinary false result, which ProcessResult turns into the next step.
ActionEnd ActionDocumentCheck::End(const ActionSequence& actions) {
    if (!DocumentActionTarget(*this, runtimeDocumentID_))
        return GenerateStopActionEnd();
    return ProcessResult(CheckCondition(), actions);
}

// Tests by ID alone and gives false without a warning when there is no store. End has already
// warned about that case before it calls this.
bool ActionDocumentCheck::CheckCondition() {
    const RuntimeDocuments* documents = DocumentActionStore();
    return documents && documents->DocumentIsInCollection(runtimeDocumentID_);
}

void ActionDocumentCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("documentID", documentID);
    v.Field("parameterID", parameterID);
    if (v.IsReading())
        runtimeDocumentID_ = documentID;
}

}  // namespace Tavo

namespace Engine {

// The numbers must match the values of DocumentCollectionMethod, so a change to the enum needs one
// here too. The array is static because the returned span only points at it.
std::span<const EnumName> EnumTraits<Tavo::DocumentCollectionMethod>::Names() {
    static constexpr EnumName names[] = {{0, "Add"}, {1, "Remove"}, {2, "Clear"}};
    return names;
}

}  // namespace Engine
