#pragma once
// The dialogue part of `tavo-content check`, each error with file and JSON pointer:
// - a dialogue option of a Conversation with no action list for its source (no dialogueOption
//   for InScene, no assetFile for AssetFile, no customScriptObject or customScriptFunction for
//   CustomScript);
// - a speech Action of a scene (ActionSpeech, ActionSpeechStart, ActionSpeechEnd,
//   ActionSpeechWait) or a conversation Action whose constantID names no object of that scene.
// A speaker or list named by path that is not in the scene is reported by the content checker.

#include <filesystem>

#include "engine/core/reflect/ContentErrors.h"

namespace Tavo {

void CheckDialogueContent(const std::filesystem::path& contentFolder, Engine::ContentErrors& errors);

}  // namespace Tavo
