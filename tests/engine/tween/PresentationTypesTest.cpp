// The types of the tween, animation, timeline and video modules: each is built from its name and
// its JSON reads back unchanged, with its defaults and with authored values.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimationTypes.h"
#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/JsonFieldWriter.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/serial/Json.h"
#include "engine/timeline/TimelineTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/video/VideoTypes.h"

namespace Engine {
namespace {

void RegisterPresentationTypesForTest(TypeRegistry& registry) {
    RegisterTweenTypes(registry);
    RegisterAnimationTypes(registry);
    RegisterTimelineTypes(registry);
    RegisterVideoTypes(registry);
}

// Reads `source` into a new `typeName`, writes it, reads that back and compares the two writings.
void ExpectPresentationRoundTrip(const TypeRegistry& registry, const std::string& typeName,
                                 const Json& source) {
    SCOPED_TRACE(typeName);
    const TypeInfo* type = registry.Find(typeName);
    ASSERT_NE(type, nullptr);
    std::unique_ptr<Reflectable> original = type->Create();
    ASSERT_NE(original, nullptr);
    ContentErrors errors;
    JsonFieldReader(typeName + ".json", errors, nullptr, &registry).Read(source, "", *original);
    const Json written = JsonFieldWriter().Write(*original);
    std::unique_ptr<Reflectable> copy = type->Create();
    JsonFieldReader(typeName + ".json", errors, nullptr, &registry).Read(written, "", *copy);
    for (const ContentError& error : errors.All()) {
        // References are not resolved without a scene loader; everything else must read cleanly.
        if (error.message.find("reference") == std::string::npos)
            ADD_FAILURE() << error.ToString();
    }
    EXPECT_EQ(JsonFieldWriter().Write(*copy), written);
}

TEST(PresentationTypes, EveryTypeRoundTripsWithDefaultsAndAuthoredValues) {
    // The global registry: polymorphic values are written with the type names found there.
    TypeRegistry& registry = TypeRegistry::Global();
    RegisterPresentationTypesForTest(registry);
    const std::size_t count = registry.Types().size();
    RegisterPresentationTypesForTest(registry);  // a second call changes nothing
    EXPECT_EQ(registry.Types().size(), count);
    for (const char* name :
         {"TweenOnEnable", "AnimationClip", "Animator", "TimelineClip", "TimelineTrack", "ActivationTrack",
          "TimelineAsset", "TimelineDirector", "VideoClip", "VideoPlayer"})
        ExpectPresentationRoundTrip(registry, name, Json::object());

    ExpectPresentationRoundTrip(registry, "TweenOnEnable", Json::parse(R"({"gameTime": true, "tweens": [
        {"property": "LocalRotation", "to": [0, 0, 1260], "relative": true, "duration": 1.5, "ease": "InOutQuad",
         "loops": -1, "loopType": "Yoyo"},
        {"property": "MaterialFloat", "materialProperty": "_Distortion", "to": [0, 0, 0], "snapping": true,
         "jumpHeight": 100, "jumps": 2, "useFrom": true, "from": [1, 0, 0], "delay": 0.5}]})"));
    ExpectPresentationRoundTrip(registry, "Animator", Json::parse(R"({"speed": 2, "unscaledTime": true,
        "layers": [{"name": "Base Layer"}, {"name": "Head", "weight": 0.5, "defaultState": "talk_D"}],
        "parameters": [{"name": "moveSpeed", "type": "Float", "defaultFloat": 1.5},
                       {"name": "turn", "type": "Trigger"}]})"));
    ExpectPresentationRoundTrip(registry, "AnimationClip", Json::parse(R"({"frameRate": 8, "loop": false})"));
    ExpectPresentationRoundTrip(registry, "TimelineAsset", Json::parse(R"({"tracks": [
        {"type": "ActivationTrack", "name": "Glow",
         "clips": [{"type": "TimelineClip", "name": "on", "start": 1, "duration": 2, "easeIn": 0.5, "easeOut": 0.25}]}]})"));
    ExpectPresentationRoundTrip(
        registry, "TimelineDirector",
        Json::parse(R"({"wrapMode": "Loop", "playOnAwake": true, "unscaledTime": true})"));
    ExpectPresentationRoundTrip(registry, "VideoClip", Json::parse(R"({"duration": 12.5, "frameRate": 24})"));
    ExpectPresentationRoundTrip(registry, "VideoPlayer",
                                Json::parse(R"({"isLooping": true, "renderMode": "SceneObject",
        "targetAlpha": 0.5, "playOnAwake": true})"));
}

}  // namespace
}  // namespace Engine
