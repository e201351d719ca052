#pragma once
// The types that event-hub callbacks carry. Framework classes of later subsystems are only
// declared here (events pass them by pointer); the small enums that events pass by value live
// here, with the integer values that saved data and listeners rely on.
//
// Engine objects that have no engine class yet are passed as their engine base: an audio source
// and a timeline director as Engine::Component, an audio clip as Engine::Asset.

namespace Engine {
class Asset;
class Component;
class EngineObject;
class SceneObject;
class Texture;
class Transform;
}  // namespace Engine

namespace Tavo {

// Framework classes of later subsystems, passed by pointer.
class Action;
class ActionList;
class ActionListAsset;
class Button;
class Char;
class Container;
class ContainerItem;
class Conversation;
class DetectHotspots;
class Document;
class DragBase;
class DragTrack;
class FootstepSounds;
class GVar;
class Hotspot;
class InvItem;
struct JournalPage;
class Menu;
class MenuElement;
class MenuJournal;
class Objective;
class ObjectiveState;
class Paths;
class Player;
class PlayerStart;
class Recipe;
class SaveFile;
class Sound;
class Speech;
class SubScene;
class Tavo_Trigger;
class TrackSnapData;
class Variables;
class _Camera;

// Log levels of TavoDebug.
enum class DebugLogType : int { Info = 0, Warning = 1, Error = 2 };

// Which stage of a save, load or import an event reports; other values raise nothing.
enum class FileAccessState : int { Before = 0, After = 1, Fail = 2 };

// Which inventory change an event reports; other values raise nothing.
enum class InventoryEventType : int { Add = 0, Remove = 1, Select = 2, Deselect = 3 };

enum class Tavo_ShiftInventory : int { ShiftPrevious = 0, ShiftNext = 1 };

enum class HighlightType : int { Enable = 0, Disable = 1, PulseOnce = 2, PulseContinually = 3 };

enum class SoundType : int { SFX = 0, Music = 1, Other = 2, Speech = 3 };

// How a scene was entered.
enum class LoadingGame : int { No = 0, InSameScene = 1, InNewScene = 2, JustSwitchingPlayer = 3 };

}  // namespace Tavo
