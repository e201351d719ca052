#pragma once
// ISceneDataStore: the scene half of a save game, kept by level storage (the remembered state of
// every visited scene). Level storage registers itself with SaveSystem::SetSceneDataStore; without
// one, saves carry an empty scene part and a loaded scene part is ignored.

#include <string>
#include <string_view>

namespace Tavo {

class IFileFormatHandler;

class ISceneDataStore {
public:
    virtual ~ISceneDataStore() = default;
    // Stores the state of every open scene into the records (before a save).
    virtual void StoreAllOpenLevelData() = 0;
    // The records as the scene part of a save text, in the given format.
    virtual std::string SerializeAllRoomData(const IFileFormatHandler& format) = 0;
    // Reads the whole scene part without changing anything; false with the reason when it cannot be
    // used. A load goes ahead only when this succeeds.
    virtual bool CheckAllRoomData(std::string_view sceneText, std::string& error) = 0;
    // Replaces the records by the scene part (already checked).
    virtual void ReplaceAllRoomData(std::string_view sceneText) = 0;
    // Restores the current scene's objects from the records (after a load).
    virtual void ReturnCurrentLevelData() = 0;
};

}  // namespace Tavo
