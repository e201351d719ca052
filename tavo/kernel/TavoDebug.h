#pragma once
// The framework's log. Every line first passes the event hub's OnDebugLog (a listener may answer
// with a replacement message), then, when CanDisplay allows its level, reaches the engine log with
// the suffix "\n\n -> Tavo debug logger" and the context object's name.

#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "tavo/kernel/EventTypes.h"

namespace Engine {
class EngineObject;
}

namespace Tavo {

class TavoDebug {
public:
    // Appended to every line that reaches the engine log.
    static constexpr std::string_view kSuffix = "\n\n -> Tavo debug logger";

    // `context` (a scene object, component or asset; may be nullptr) names what the line is about.
    static void Log(const std::string& message, const Engine::EngineObject* context = nullptr);
    static void LogWarning(const std::string& message, const Engine::EngineObject* context = nullptr);
    static void LogError(const std::string& message, const Engine::EngineObject* context = nullptr);
    // The same, with the list and Action a line came from appended (see GetActionListSuffix).
    static void Log(const std::string& message, const ActionList* actionList, const Action* action,
                    const Engine::EngineObject* context = nullptr);
    static void LogWarning(const std::string& message, const ActionList* actionList, const Action* action,
                           const Engine::EngineObject* context = nullptr);
    static void LogError(const std::string& message, const ActionList* actionList, const Action* action,
                         const Engine::EngineObject* context = nullptr);

    // True without a settings asset; with showDebugLogs OnlyWarningsOrErrors only for Warning and
    // Error; otherwise true unless showDebugLogs is Never.
    static bool CanDisplay(DebugLogType type);

    // "\n(From Action #<index> in ActionList '<name>')" when the list contains the Action;
    // else "\n(From Action '<category>: <title>')" when an Action is given; else "".
    static std::string GetActionListSuffix(const ActionList* actionList, const Action* action);

    // How the action-list subsystem describes lists and Actions for the suffix; installed by it.
    struct ActionDescriber {
        // The Action's index in the list, or -1 when the list does not contain it.
        int (*indexInList)(const ActionList& list, const Action& action) = nullptr;
        std::string (*listName)(const ActionList& list) = nullptr;
        std::string (*categoryAndTitle)(const Action& action) = nullptr;  // "<category>: <title>"
    };
    static void SetActionDescriber(ActionDescriber describer);

    // The engine log context for an object: its name (a component's object name, an asset's
    // resource name) and instance id.
    static Engine::LogContext ContextOf(const Engine::EngineObject* context);

private:
    static void Write(DebugLogType type, const std::string& message, const Engine::EngineObject* context);
};

}  // namespace Tavo
