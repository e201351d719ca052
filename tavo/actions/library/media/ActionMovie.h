#pragma once
// ActionMovie ("Engine: Play movie clip"): plays, pauses or stops a video clip on a VideoPlayer in
// the scene ("movieClipMethod" Play, Pause, Stop), optionally changing its clip first ("newClip")
// or only preparing it ("prepareOnly"). With willWait the list waits while the clip plays; with
// canSkip a press of the "skipKey" input ends it. "pauseWithGame" (default true) runs the clip on
// game time. A looping clip cannot be waited for ("Cannot wait for <name> to finish because it is
// looping!"); without a player: "Cannot play video - no Video Player found!". Skipping stops it.
//     {"type": "ActionMovie", "videoPlayer": "Screen", "willWait": true, "canSkip": true,
//      "skipKey": "Skip"}

#include <string>

#include "engine/core/Asset.h"
#include "engine/video/VideoClip.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/library/object/ObjectActionTarget.h"

namespace Engine {
class VideoPlayer;
}

namespace Tavo {

enum class MovieClipMethod : int { Play = 0, Pause = 1, Stop = 2 };

class ActionMovie final : public Action {
public:
    ObjectActionTarget videoPlayer;
    MovieClipMethod movieClipMethod = MovieClipMethod::Play;
    Engine::AssetRef<Engine::VideoClip> newClip;
    bool prepareOnly = false;
    bool pauseWithGame = true;
    bool canSkip = false;
    std::string skipKey;

    ActionMovie();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::VideoPlayer* Player() const;
    Engine::Handle<Engine::SceneObject> runtimeObject_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::MovieClipMethod> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
