/*
 * Turns log calls into engine log lines. The six public logging functions differ only in level and
 * in whether an action-list suffix is added, and all end in Write, which lets the event manager
 * replace the text before the engine log receives it. Two function-local statics hold the shared
 * state: the callbacks that describe Actions and the flag that stops nested events. Until
 * SetActionDescriber has installed the callbacks, suffixes are empty.
 */
#include "tavo/kernel/TavoDebug.h"

#include "engine/core/Asset.h"
#include "engine/core/SceneObject.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"

namespace Tavo {

namespace {

// Built on first use, so SetActionDescriber works even when called during another file's static
// initialisation.
TavoDebug::ActionDescriber& Describer() {
    static TavoDebug::ActionDescriber describer;
    return describer;
}

// Set while OnDebugLog listeners run: a listener that logs does not raise the event again, which
// would otherwise recurse without end.
bool& InDebugLogRaise() {
    static bool raising = false;
    return raising;
}

Engine::LogLevel LevelOf(DebugLogType type) {
    switch (type) {
        case DebugLogType::Info:
            return Engine::LogLevel::Info;
        case DebugLogType::Warning:
            return Engine::LogLevel::Warning;
        case DebugLogType::Error:
            return Engine::LogLevel::Error;
    }
    // Reached only by a value outside the enumerators; such a line is logged as Info.
    return Engine::LogLevel::Info;
}

}  // namespace

void TavoDebug::Log(const std::string& message, const Engine::EngineObject* context) {
    Write(DebugLogType::Info, message, context);
}
void TavoDebug::LogWarning(const std::string& message, const Engine::EngineObject* context) {
    Write(DebugLogType::Warning, message, context);
}
void TavoDebug::LogError(const std::string& message, const Engine::EngineObject* context) {
    Write(DebugLogType::Error, message, context);
}
void TavoDebug::Log(const std::string& message, const ActionList* actionList, const Action* action,
                    const Engine::EngineObject* context) {
    // The suffix joins the message before Write, so OnDebugLog listeners receive it as part of the
    // text and a replacement message drops it unless they keep it.
    Write(DebugLogType::Info, message + GetActionListSuffix(actionList, action), context);
}
void TavoDebug::LogWarning(const std::string& message, const ActionList* actionList, const Action* action,
                           const Engine::EngineObject* context) {
    Write(DebugLogType::Warning, message + GetActionListSuffix(actionList, action), context);
}
void TavoDebug::LogError(const std::string& message, const ActionList* actionList, const Action* action,
                         const Engine::EngineObject* context) {
    Write(DebugLogType::Error, message + GetActionListSuffix(actionList, action), context);
}

bool TavoDebug::CanDisplay(DebugLogType type) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings)
        return true;
    if (settings->showDebugLogs == ShowDebugLogs::OnlyWarningsOrErrors) {
        return type == DebugLogType::Warning || type == DebugLogType::Error;
    }
    return settings->showDebugLogs != ShowDebugLogs::Never;
}

std::string TavoDebug::GetActionListSuffix(const ActionList* actionList, const Action* action) {
    const ActionDescriber& describer = Describer();
    // Both callbacks are needed for this form; if either is missing, the Action-only form below is
    // tried.
    if (actionList && action && describer.indexInList && describer.listName) {
        const int index = describer.indexInList(*actionList, *action);
        // Index 0 is the first Action and counts as found. Index 2 in a list named Intro gives
        // "(From Action #2 in ActionList 'Intro')".
        if (index >= 0) {
            return "\n(From Action #" + std::to_string(index) + " in ActionList '" +
                   describer.listName(*actionList) + "')";
        }
    }
    if (action && describer.categoryAndTitle)
        return "\n(From Action '" + describer.categoryAndTitle(*action) + "')";
    return {};
}

void TavoDebug::SetActionDescriber(ActionDescriber describer) {
    Describer() = describer;
}

Engine::LogContext TavoDebug::ContextOf(const Engine::EngineObject* context) {
    if (!context)
        return {};
    if (const auto* object = dynamic_cast<const Engine::SceneObject*>(context)) {
        return {object->GetName(), object->GetInstanceId()};
    }
    // A component is reported under the name and instance id of the scene object that holds it,
    // not its own id.
    if (const auto* component = dynamic_cast<const Engine::Component*>(context)) {
        const Engine::SceneObject& object = component->GetSceneObject();
        return {object.GetName(), object.GetInstanceId()};
    }
    if (const auto* asset = dynamic_cast<const Engine::Asset*>(context)) {
        return {asset->GetResourceName(), asset->GetInstanceId()};
    }
    // Any other kind of object keeps its id but has an empty name.
    return {{}, context->GetInstanceId()};
}

void TavoDebug::Write(DebugLogType type, const std::string& message, const Engine::EngineObject* context) {
    // Decided before the event, so listeners hear of hidden lines too and are told whether the
    // line will be shown. A listener that changes showDebugLogs affects later lines, not this one.
    const bool displayed = CanDisplay(type);
    std::string text = message;
    // A line logged from inside a listener skips the event but can still reach the engine log.
    if (!InDebugLogRaise()) {
        if (EventManager* events = KickStarter::eventManager()) {
            InDebugLogRaise() = true;
            text = events->Call_OnDebugLog(text, type, context, displayed);
            InDebugLogRaise() = false;
        }
    }
    // kSuffix is added after the listeners have answered, so a replaced message carries it as
    // well.
    if (displayed)
        Engine::Log::Write(LevelOf(type), text + std::string(kSuffix), ContextOf(context));
}

}  // namespace Tavo
