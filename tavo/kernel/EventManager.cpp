#include "tavo/kernel/EventManager.h"

namespace Tavo {

void EventManager::ClearAllSubscribers() {
    for (EventBase* event : EventBase::All())
        event->ClearSubscribers();
}

void EventManager::Call_OnSave(FileAccessState fileAccessState, int saveID, SaveFile* saveFile) {
    switch (fileAccessState) {
        case FileAccessState::Before:
            OnBeforeSaving.Raise(saveID);
            break;
        case FileAccessState::After:
            OnFinishSaving.Raise(saveFile);
            break;
        case FileAccessState::Fail:
            OnFailSaving.Raise(saveID);
            break;
    }
}

void EventManager::Call_OnLoad(FileAccessState fileAccessState, int saveID, SaveFile* saveFile) {
    switch (fileAccessState) {
        case FileAccessState::Before:
            OnBeforeLoading.Raise(saveFile);
            break;
        case FileAccessState::After:
            OnFinishLoading.Raise();
            break;
        case FileAccessState::Fail:
            OnFailLoading.Raise(saveID);
            break;
    }
}

void EventManager::Call_OnImport(FileAccessState fileAccessState) {
    switch (fileAccessState) {
        case FileAccessState::Before:
            OnBeforeImporting.Raise();
            break;
        case FileAccessState::After:
            OnFinishImporting.Raise();
            break;
        case FileAccessState::Fail:
            OnFailImporting.Raise();
            break;
    }
}

void EventManager::Call_OnChangeInventory(InvItem* invItem, InventoryEventType inventoryEventType,
                                          int amount) {
    if (!invItem)
        return;
    switch (inventoryEventType) {
        case InventoryEventType::Add:
            OnInventoryAdd.Raise(invItem, amount);
            break;
        case InventoryEventType::Remove:
            OnInventoryRemove.Raise(invItem, amount);
            break;
        case InventoryEventType::Select:
            OnInventorySelect.Raise(invItem);
            break;
        case InventoryEventType::Deselect:
            OnInventoryDeselect.Raise(invItem);
            break;
    }
}

}  // namespace Tavo
