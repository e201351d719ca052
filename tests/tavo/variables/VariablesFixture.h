#pragma once
// A small framework for variable tests, built in code: a persistent engine object (StateHandler,
// RuntimeVariables, stand-ins for the options and the languages) and a game-engine object (KickStarter,
// EventManager, LocalVariables), with a variables manager owned by the test. Start() copies the
// manager's definitions into the live globals as the start-up of the persistent engine does.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/services/PersistentService.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"
#include "tavo/variables/LocalVariables.h"
#include "tavo/variables/RuntimeVariables.h"
#include "tavo/variables/VariablesManager.h"
#include "tavo/variables/services/VariableLanguages.h"
#include "tavo/variables/services/VariableOptions.h"
#include "tests/tavo/support/EventRecorder.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {

// The options as variables see them. The stored text is static so it outlives a restart of the
// framework, as the key-value store does.
struct TestOptions final : Engine::Component, Tavo::IPersistentService, Tavo::IVariableOptions {
    static inline std::string storedLinkedVariables;
    static inline int saves = 0;
    int language = 0;

    void OnInitPersistentEngine() override {}
    int GetLanguage() const override { return language; }
    std::string GetLinkedVariables() const override { return storedLinkedVariables; }
    void SaveLinkedVariables(const std::string& linkedVariables) override {
        storedLinkedVariables = linkedVariables;
        ++saves;
    }
};

// Translation lines: entry 0 the original text, entry k the translation into language k.
struct TestLanguages final : Engine::Component, Tavo::IPersistentService, Tavo::IVariableLanguages {
    std::map<int, std::vector<std::string>> lines;
    int language = 0;

    void OnInitPersistentEngine() override {}
    std::optional<std::vector<std::string>> GetTranslations(int lineID) const override {
        const auto found = lines.find(lineID);
        if (found == lines.end())
            return std::nullopt;
        return std::vector<std::string>(found->second.begin() + 1, found->second.end());
    }
    std::string GetCurrentLanguageText(int lineID) const override {
        const auto found = lines.find(lineID);
        if (found == lines.end() || language >= static_cast<int>(found->second.size()))
            return {};
        return found->second[static_cast<std::size_t>(language)];
    }
};

// A variable for a definition list.
inline Tavo::GVar Var(int id, Tavo::VariableType type, std::string label = {}) {
    Tavo::GVar variable;
    variable.id = id;
    variable.type = type;
    variable.label = label.empty() ? "Variable " + std::to_string(id + 1) : std::move(label);
    return variable;
}

class VariablesFixture : public FrameworkFixture {
protected:
    VariablesFixture() {
        TestOptions::storedLinkedVariables.clear();
        TestOptions::saves = 0;
        Engine::World& world = Engine::World::Instance();
        scene = world.CreateScene("Test", "", 0);
        Tavo::KickStarter::SetManager(Tavo::ManagerKind::Variables, &manager);

        persistent = world.CreateObject("PersistentEngine", scene);
        stateHandler = persistent->AddComponent<Tavo::StateHandler>();
        options = persistent->AddComponent<TestOptions>();
        runtime = persistent->AddComponent<Tavo::RuntimeVariables>();
        languages = persistent->AddComponent<TestLanguages>();
        Tavo::KickStarter::SetPersistentEngine();

        gameEngine = world.CreateObject("GameEngine", scene);
        gameEngine->AddComponent<Tavo::KickStarter>();
        events = gameEngine->AddComponent<Tavo::EventManager>();
        locals = gameEngine->AddComponent<Tavo::LocalVariables>();
        Tavo::KickStarter::SetGameEngine(gameEngine);
    }

    // Start-up of the globals from the manager's definitions.
    void Start() { runtime->OnInitPersistentEngine(); }

    Tavo::GVar& Global(int id) {
        Tavo::GVar* variable = Tavo::GlobalVariables::GetVariable(id);
        if (!variable)
            throw std::runtime_error("no global variable " + std::to_string(id));
        return *variable;
    }

    Tavo::VariablesManager manager;
    Engine::Scene* scene = nullptr;
    Engine::SceneObject* persistent = nullptr;
    Engine::SceneObject* gameEngine = nullptr;
    Tavo::StateHandler* stateHandler = nullptr;
    TestOptions* options = nullptr;
    Tavo::RuntimeVariables* runtime = nullptr;
    TestLanguages* languages = nullptr;
    Tavo::EventManager* events = nullptr;
    Tavo::LocalVariables* locals = nullptr;
};

}  // namespace TavoTest
