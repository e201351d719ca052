#pragma once
// PlayerStart: a marker where the player enters a scene (its position and facing). A scene names
// its default start in SceneSettings.defaultPlayerStart; other starts are taken when the scene was
// entered from the one they name:
//     {"type": "PlayerStart", "chooseSceneBy": "Name", "previousSceneName": "Hall"}
// Camera fields (cameraOnStart, fadeInOnStart, fadeSpeed) are kept for the camera subsystem.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "tavo/kernel/SettingsEnums.h"

namespace Tavo {

enum class PlayerStartActiveOption : int { NoLimit = 0, ActivePlayerOnly = 1, InactivePlayersOnly = 2 };

class PlayerStart final : public Engine::Component {
public:
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    int previousScene = 0;
    std::string previousSceneName;
    bool fadeInOnStart = false;
    float fadeSpeed = 0.5f;
    Engine::Handle<Engine::SceneObject> cameraOnStart;
    std::vector<int> playerIDs;
    bool limitByPlayer = false;
    PlayerStartActiveOption limitByActive = PlayerStartActiveOption::NoLimit;
    Engine::Handle<Engine::SceneObject> playerOb;

    Engine::Vector3 Position() const;
    // Degrees about the z axis in 2D scenes.
    Engine::Vector3 Rotation() const;

    // Whether the scene was entered from the scene this start names (by name: never when the name is
    // empty; by number: never for a negative number). With player switching allowed, limitByPlayer
    // and limitByActive filter the player first.
    bool MatchesPreviousScene(int playerID) const;
    // Teleports the player here (plus the scene changer's one-shot offset), facing the marker's way,
    // then raises OnOccupyPlayerStart.
    void PlacePlayerAt();

    void VisitFields(Engine::FieldVisitor& visitor) override;

    // The start for a freshly entered scene: the first non-default start matching the previous
    // scene, else the default start; the player is placed there. Without a default and a match, the
    // warning "No default PlayerStart was found.  …" when a player exists. Returns the start used.
    static PlayerStart* PlacePlayerInActiveScene(int playerID);
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::PlayerStartActiveOption> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {
            {0, "NoLimit"}, {1, "ActivePlayerOnly"}, {2, "InactivePlayersOnly"}};
        return names;
    }
};
}  // namespace Engine
