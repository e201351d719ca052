#pragma once
// Plays sprite-frame clips (AnimationClip.h) on sprite renderers, in layers.
//
// States: every clip in "clips" is a state named by the clip's name, on every layer. Each layer
// plays one state at a time on its renderer (the layer's "renderer", else the SpriteRenderer on
// this object); layers are applied in order, so a later layer with a weight above 0 draws over an
// earlier one on the same renderer, and a layer of weight 0 draws nothing. A layer's "defaultState"
// (the first clip for layer 0 when not given) plays when the animator is first enabled.
//
// Time: states advance in the update pass (after the other components' updates) by the frame's
// game delta times "speed", or its real delta with "unscaledTime". The normalised time is the
// state's time divided by its length; it keeps growing past 1 (the whole part counts the loops; a
// clip that does not loop holds its last frame). A state of length 0 has normalised time 1.
//
// Cross-fades: CrossFade starts the next state at once (its time runs from the given normalised
// time) while the current one goes on showing; when the fade time has passed the next state
// becomes the current one. During the fade IsInTransition is true and GetNextStateInfo describes it.
//
// Events: when the current state's time passes one of its clip's events (AnimationClip.h) in an
// update, EventFired() is raised with the event and the layer, once per pass of a looping clip;
// an event at the very time a state is played from fires on the next update. States shown only as
// the next state of a cross-fade fire none.
//
// Parameters: named floats, ints, bools and triggers, declared in "parameters" with their defaults.
// This animator has no state graph, so parameters drive nothing by themselves: they are values the
// framework sets and reads (a trigger stays set until reset). Using an undeclared name, or one of
// another type, is reported once per name and changes nothing.
//
// Fields: "clips" (clip asset names), "layers" (AnimatorLayerSpec list; none means one layer named
// "Base Layer"), "parameters" (AnimatorParameter list), "speed" (default 1), "unscaledTime"
// (default false).

#include <cstdint>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SubscriberList.h"

namespace Engine {

class SpriteRenderer;

enum class AnimatorParameterType : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

template <>
struct EnumTraits<AnimatorParameterType> {
    static std::span<const EnumName> Names();
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;

    void VisitFields(FieldVisitor& visitor);
};

struct AnimatorLayerSpec {
    std::string name;
    float weight = 1;
    Handle<SpriteRenderer> renderer;
    std::string defaultState;

    void VisitFields(FieldVisitor& visitor);
};

// The state a layer plays. Empty (valid false) when the layer plays nothing.
struct AnimatorStateInfo {
    bool valid = false;
    std::string name;
    int shortNameHash = 0;  // StringToHash(name)
    int fullPathHash = 0;   // StringToHash(layer name + "." + name)
    float length = 0;       // seconds
    float normalizedTime = 0;
    bool loop = false;
    // True when `name` is the state's name.
    bool IsName(std::string_view stateName) const;
};

// What SaveLayers gives and RestoreLayers takes, one per layer.
struct AnimatorLayerSnapshot {
    int stateHash = 0;  // the full-path hash; 0 when the layer played nothing
    float normalizedTime = 0;
};

class Animator final : public Component {
public:
    // Data fields.
    std::vector<AssetRef<AnimationClip>> clips;
    std::vector<AnimatorLayerSpec> layers;
    std::vector<AnimatorParameter> parameters;
    float speed = 1;
    bool unscaledTime = false;

    Animator();

    // A stable 32-bit hash of a name (FNV-1a), as state and parameter hashes use.
    static int StringToHash(std::string_view name);

    // Plays the state at once from `normalizedTime` (default: its start). False, with a warning,
    // for an unknown state or layer. `state` is a state name or a short or full-path hash.
    bool Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    bool Play(int stateHash, int layer = 0, float normalizedTime = 0);
    // Cross-fades to the state over `fadeSeconds` (see above); 0 or less plays it at once.
    bool CrossFade(std::string_view state, float fadeSeconds, int layer = 0, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    bool HasState(int stateHash) const;

    int LayerCount() const;
    // The layer's index, or -1.
    int GetLayerIndex(std::string_view name) const;
    std::string GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    // Parameters (see above).
    std::span<const AnimatorParameter> GetParameters() const { return parameters; }
    bool HasParameter(std::string_view name, AnimatorParameterType type) const;
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetTrigger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Each layer's state and normalised time, for saving; RestoreLayers plays them again (layers
    // beyond the animator's, and unknown hashes, are skipped with a warning).
    std::vector<AnimatorLayerSnapshot> SaveLayers() const;
    void RestoreLayers(std::span<const AnimatorLayerSnapshot> snapshots);

    // Told (event, layer) for each event passed; see above.
    SubscriberList<const AnimationEvent&, int>& EventFired() { return eventFired_; }

    // Advances by `seconds` (before speed) and shows the frames; Update calls it with the frame's delta.
    void Advance(float seconds);

    void OnEnable() override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    struct LayerState {
        int state = -1;  // index in clips
        float time = 0;
        int next = -1;
        float nextTime = 0;
        float fadeLength = 0;
        float fadeElapsed = 0;
        float weight = 1;
        bool weightSet = false;
        bool eventsFromStart = true;  // an event at the start time fires on the next update
    };
    struct PendingEvent {
        const AnimationEvent* event;
        int layer;
    };
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    void EnsureRuntime() const;
    int FindState(std::string_view state) const;
    int FindStateByHash(int hash, int layer) const;
    bool StartState(int stateIndex, int layer, float normalizedTime, float fadeSeconds);
    bool CheckLayer(int layer, const char* what) const;
    AnimatorStateInfo Info(int stateIndex, int layer, float time) const;
    std::string StateName(int stateIndex) const;
    void ShowFrames();
    SpriteRenderer* RendererOf(int layer) const;
    // The parameter's value slot, or nullptr (reported once) when it is not declared with `type`.
    ParameterValue* Parameter(std::string_view name, AnimatorParameterType type) const;
    void WarnOnce(const std::string& key, const std::string& message) const;
    // Adds the clip's events passed going from `from` to `to` seconds to `out`.
    static void CollectEvents(const AnimationClip& clip, float from, float to, bool includeFrom, int layer,
                              std::vector<PendingEvent>& out);

    mutable std::vector<LayerState> runtime_;
    mutable std::vector<ParameterValue> values_;
    mutable std::set<std::string> warned_;
    SubscriberList<const AnimationEvent&, int> eventFired_{"animationEvent"};
    std::vector<PendingEvent> pendingEvents_;
    bool started_ = false;
};

}  // namespace Engine
