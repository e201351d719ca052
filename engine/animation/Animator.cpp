/*
 * Steps the state of each layer through time, hands the matching sprites to renderers and
 * announces the clip events passed on the way. Play, CrossFade, RestoreLayers and OnEnable start
 * states through StartState, which writes the layer's slot in runtime_; Update feeds Advance,
 * which moves those slots, gathers events, completes fades and then calls ShowFrames. States are
 * held as indices into clips, so reordering that list changes what a playing layer refers to.
 * EnsureRuntime must run before runtime_ or values_ is indexed, since both are sized on demand
 * from the authored lists.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// The numbers must match the values of AnimatorParameterType in the header.
constexpr EnumName kAnimatorParameterTypeNames[] = {{1, "Float"}, {3, "Int"}, {4, "Bool"}, {9, "Trigger"}};
constexpr const char* kAnimatorBaseLayerName = "Base Layer";

// Replaces NaN and infinity by 0, so a bad delta, speed or start time counts as no movement
// instead of reaching a state's time.
float AnimatorSafeSeconds(float seconds) {
    return std::isfinite(seconds) ? seconds : 0.0f;
}

}  // namespace

std::span<const EnumName> EnumTraits<AnimatorParameterType>::Names() {
    return kAnimatorParameterTypeNames;
}

void AnimatorParameter::VisitFields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("type", type);
    v.Field("defaultFloat", defaultFloat);
    v.Field("defaultInt", defaultInt);
    v.Field("defaultBool", defaultBool);
}

void AnimatorLayerSpec::VisitFields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("weight", weight);
    v.Field("renderer", renderer);
    v.Field("defaultState", defaultState);
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    return valid && name == stateName;
}

Animator::Animator() {
    UsePasses(FramePass::Update);
}

// Each byte is XORed in before the multiplication, and the product wraps modulo 2^32. An empty
// name gives the starting value 2166136261, returned as -2128831035. SaveLayers hands these hashes
// out, so after a change to this function stored snapshots would no longer find their states.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended, which would make the hash
        // depend on whether char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    std::int32_t result;
    std::memcpy(&result, &hash, sizeof result);
    return result;
}

void Animator::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("clips", clips);
    v.Field("layers", layers);
    v.Field("parameters", parameters);
    v.Field("speed", speed);
    v.Field("unscaledTime", unscaledTime);
}

// Grows the per-layer and per-parameter storage to match the authored lists; it never shrinks them
// and leaves existing entries alone. It is const and works on mutable members, so getters can call
// it before the animator was enabled.
void Animator::EnsureRuntime() const {
    const auto layerCount = static_cast<std::size_t>(LayerCount());
    if (runtime_.size() < layerCount)
        runtime_.resize(layerCount);
    // values_[i] belongs to parameters[i]. With 3 parameters and 1 value present, entries 1 and 2
    // are added from their defaults and entry 0 keeps what was set.
    while (values_.size() < parameters.size()) {
        const AnimatorParameter& declared = parameters[values_.size()];
        values_.push_back({declared.defaultFloat, declared.defaultInt, declared.defaultBool});
    }
}

// Without authored layers there is still one implicit layer, so layers must be checked for
// emptiness before it is indexed with a valid layer number.
int Animator::LayerCount() const {
    return layers.empty() ? 1 : static_cast<int>(layers.size());
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < LayerCount(); ++i) {
        if (GetLayerName(i) == name)
            return i;
    }
    return -1;
}

std::string Animator::GetLayerName(int layer) const {
    if (layers.empty())
        return layer == 0 ? kAnimatorBaseLayerName : std::string();
    if (layer < 0 || layer >= LayerCount())
        return {};
    return layers[static_cast<std::size_t>(layer)].name;
}

// A weight set at run time takes precedence over the authored one. Out-of-range layers read as 0
// without a warning.
float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount())
        return 0;
    EnsureRuntime();
    const LayerState& state = runtime_[static_cast<std::size_t>(layer)];
    if (state.weightSet)
        return state.weight;
    return layers.empty() ? 1.0f : layers[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!CheckLayer(layer, "SetLayerWeight"))
        return;
    EnsureRuntime();
    LayerState& state = runtime_[static_cast<std::size_t>(layer)];
    // std::clamp would let NaN through, so non-finite weights become 0, which stops the layer from
    // drawing; 1.5 becomes 1.
    state.weight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
    state.weightSet = true;
    ShowFrames();
}

bool Animator::CheckLayer(int layer, const char* what) const {
    if (layer >= 0 && layer < LayerCount())
        return true;
    // The key joins method and layer, so Play and CrossFade on the same bad layer each warn once.
    WarnOnce(std::string(what) + "#layer" + std::to_string(layer),
             std::string("Animator: ") + what + " on layer " + std::to_string(layer) + ", but there are " +
                 std::to_string(LayerCount()) + " layers");
    return false;
}

std::string Animator::StateName(int stateIndex) const {
    if (stateIndex < 0 || stateIndex >= static_cast<int>(clips.size()))
        return {};
    const AnimationClip* clip = clips[static_cast<std::size_t>(stateIndex)].Get();
    if (clip)
        return clip->GetName();
    // An unresolved reference keeps its authored name.
    const std::string& authored = clips[static_cast<std::size_t>(stateIndex)].Name();
    // "Art/Walk0" gives "Walk0"; a name without a slash is used whole.
    const auto slash = authored.find_last_of('/');
    return slash == std::string::npos ? authored : authored.substr(slash + 1);
}

int Animator::FindState(std::string_view state) const {
    for (int i = 0; i < static_cast<int>(clips.size()); ++i) {
        if (StateName(i) == state)
            return i;
    }
    return -1;
}

// Accepts the hash of the bare state name or of "layer.state", so a full-path hash is looked up
// with the name of the layer it is meant for. The first clip that matches either way is returned.
int Animator::FindStateByHash(int hash, int layer) const {
    const std::string prefix = GetLayerName(layer) + ".";
    for (int i = 0; i < static_cast<int>(clips.size()); ++i) {
        const std::string name = StateName(i);
        if (StringToHash(name) == hash || StringToHash(prefix + name) == hash)
            return i;
    }
    return -1;
}

bool Animator::HasState(std::string_view state) const {
    return FindState(state) >= 0;
}

bool Animator::HasState(int stateHash) const {
    return FindStateByHash(stateHash, 0) >= 0;
}

// Common end of Play and CrossFade. The caller must have checked the layer and found the state,
// since both numbers are used as indices without a test.
bool Animator::StartState(int stateIndex, int layer, float normalizedTime, float fadeSeconds) {
    EnsureRuntime();
    LayerState& state = runtime_[static_cast<std::size_t>(layer)];
    const AnimationClip* clip = clips[static_cast<std::size_t>(stateIndex)].Get();
    const float length = clip ? clip->Length() : 0.0f;
    // Scales normalised time to seconds: 1.25 on a 2-second clip starts at 2.5. Negative or
    // non-finite values start at 0.
    const float startTime = std::max(0.0f, AnimatorSafeSeconds(normalizedTime)) * length;
    // A fade needs a state to fade from, so on an idle layer the new state is played at once.
    // Another CrossFade during a fade replaces the pending state and restarts the fade clock,
    // while the current state carries on.
    if (fadeSeconds > 0 && std::isfinite(fadeSeconds) && state.state >= 0) {
        state.next = stateIndex;
        state.nextTime = startTime;
        state.fadeLength = fadeSeconds;
        state.fadeElapsed = 0;
    } else {
        state.state = stateIndex;
        state.time = startTime;
        // Drops a fade in progress, which would otherwise replace this state when its time ran
        // out.
        state.next = -1;
        state.eventsFromStart = true;
    }
    ShowFrames();
    return true;
}

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!CheckLayer(layer, "Play"))
        return false;
    const int index = FindState(stateName);
    if (index < 0) {
        WarnOnce("state:" + std::string(stateName), "Animator: no state '" + std::string(stateName) + "'");
        return false;
    }
    return StartState(index, layer, normalizedTime, 0);
}

bool Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!CheckLayer(layer, "Play"))
        return false;
    const int index = FindStateByHash(stateHash, layer);
    if (index < 0) {
        WarnOnce("hash:" + std::to_string(stateHash),
                 "Animator: no state with hash " + std::to_string(stateHash));
        return false;
    }
    return StartState(index, layer, normalizedTime, 0);
}

bool Animator::CrossFade(std::string_view stateName, float fadeSeconds, int layer, float normalizedTime) {
    if (!CheckLayer(layer, "CrossFade"))
        return false;
    const int index = FindState(stateName);
    if (index < 0) {
        // Play by name uses the same key, so an unknown name is reported once for both methods.
        WarnOnce("state:" + std::string(stateName), "Animator: no state '" + std::string(stateName) + "'");
        return false;
    }
    return StartState(index, layer, normalizedTime, fadeSeconds);
}

AnimatorStateInfo Animator::Info(int stateIndex, int layer, float time) const {
    AnimatorStateInfo info;
    if (stateIndex < 0 || stateIndex >= static_cast<int>(clips.size()))
        return info;
    const AnimationClip* clip = clips[static_cast<std::size_t>(stateIndex)].Get();
    info.valid = true;
    info.name = StateName(stateIndex);
    info.shortNameHash = StringToHash(info.name);
    info.fullPathHash = StringToHash(GetLayerName(layer) + "." + info.name);
    info.length = clip ? clip->Length() : 0.0f;
    info.loop = clip && clip->loop;
    // Not wrapped: 5 seconds into a looping 2-second clip gives 2.5, two whole loops and a half.
    info.normalizedTime = info.length > 0 ? time / info.length : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    // runtime_ can still be empty here, because this getter does not size it; a layer without a
    // slot plays nothing.
    if (!CheckLayer(layer, "GetCurrentStateInfo") || runtime_.size() <= static_cast<std::size_t>(layer))
        return {};
    const LayerState& state = runtime_[static_cast<std::size_t>(layer)];
    return Info(state.state, layer, state.time);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    if (!CheckLayer(layer, "GetNextStateInfo") || runtime_.size() <= static_cast<std::size_t>(layer))
        return {};
    const LayerState& state = runtime_[static_cast<std::size_t>(layer)];
    return Info(state.next, layer, state.nextTime);
}

// Unlike the info getters, this answers false for an unknown layer without a warning.
bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || runtime_.size() <= static_cast<std::size_t>(layer))
        return false;
    return runtime_[static_cast<std::size_t>(layer)].next >= 0;
}

void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    if (!warned_.insert(key).second)
        return;
    Log::Warning(message, {GetSceneObject().GetName(), GetSceneObject().GetInstanceId()});
}

// Finds the value slot of a declared parameter for the typed getters and setters below. The first
// parameter with the name decides: if its type differs, the search ends there, even if a later
// duplicate would fit. The pointer leads into values_, so it must not be kept across a call that
// may grow that vector.
Animator::ParameterValue* Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    EnsureRuntime();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name != name)
            continue;
        if (parameters[i].type == type)
            return &values_[i];
        WarnOnce("type:" + std::string(name),
                 "Animator: parameter '" + std::string(name) + "' is of another type");
        return nullptr;
    }
    WarnOnce("parameter:" + std::string(name), "Animator: no parameter '" + std::string(name) + "'");
    return nullptr;
}

bool Animator::HasParameter(std::string_view name, AnimatorParameterType type) const {
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const AnimatorParameter& p) { return p.name == name && p.type == type; });
}

float Animator::GetFloat(std::string_view name) const {
    const ParameterValue* value = Parameter(name, AnimatorParameterType::Float);
    return value ? value->f : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (ParameterValue* slot = Parameter(name, AnimatorParameterType::Float))
        slot->f = value;
}

int Animator::GetInteger(std::string_view name) const {
    const ParameterValue* value = Parameter(name, AnimatorParameterType::Int);
    return value ? value->i : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (ParameterValue* slot = Parameter(name, AnimatorParameterType::Int))
        slot->i = value;
}

bool Animator::GetBool(std::string_view name) const {
    const ParameterValue* value = Parameter(name, AnimatorParameterType::Bool);
    return value && value->b;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (ParameterValue* slot = Parameter(name, AnimatorParameterType::Bool))
        slot->b = value;
}

// Reading does not consume the trigger. Triggers share the b slot with bools, so one declared with
// defaultBool true starts out set.
bool Animator::GetTrigger(std::string_view name) const {
    const ParameterValue* value = Parameter(name, AnimatorParameterType::Trigger);
    return value && value->b;
}

void Animator::SetTrigger(std::string_view name) {
    if (ParameterValue* slot = Parameter(name, AnimatorParameterType::Trigger))
        slot->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (ParameterValue* slot = Parameter(name, AnimatorParameterType::Trigger))
        slot->b = false;
}

// Keeps current states only; the pending state of a cross-fade is not part of the snapshot.
std::vector<AnimatorLayerSnapshot> Animator::SaveLayers() const {
    std::vector<AnimatorLayerSnapshot> saved;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const AnimatorStateInfo info = GetCurrentStateInfo(layer);
        saved.push_back(info.valid ? AnimatorLayerSnapshot{info.fullPathHash, info.normalizedTime}
                                   : AnimatorLayerSnapshot{});
    }
    return saved;
}

void Animator::RestoreLayers(std::span<const AnimatorLayerSnapshot> snapshots) {
    for (std::size_t layer = 0; layer < snapshots.size(); ++layer) {
        if (static_cast<int>(layer) >= LayerCount()) {
            WarnOnce("restore-layers",
                     "Animator: saved state has more layers than the animator; the rest are skipped");
            break;
        }
        // A layer saved as playing nothing is not stopped: it keeps whatever it plays now.
        if (snapshots[layer].stateHash == 0)
            continue;
        Play(snapshots[layer].stateHash, static_cast<int>(layer), snapshots[layer].normalizedTime);
    }
}

SpriteRenderer* Animator::RendererOf(int layer) const {
    if (!layers.empty()) {
        if (SpriteRenderer* chosen = layers[static_cast<std::size_t>(layer)].renderer.Get())
            return chosen;
    }
    return GetSceneObject().GetComponent<SpriteRenderer>();
}

// Writes current frames in layer order, so on a shared renderer the last layer written wins.
// Weight is only compared with 0: 0.2 shows the sprite just as 1 does.
void Animator::ShowFrames() {
    EnsureRuntime();
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const LayerState& state = runtime_[static_cast<std::size_t>(layer)];
        if (state.state < 0 || GetLayerWeight(layer) <= 0)
            continue;
        const AnimationClip* clip = clips[static_cast<std::size_t>(state.state)].Get();
        SpriteRenderer* renderer = RendererOf(layer);
        if (!clip || !renderer || clip->frames.empty())
            continue;
        renderer->SetSprite(clip->FrameAt(state.time));
    }
}

void Animator::CollectEvents(const AnimationClip& clip, float from, float to, bool includeFrom, int layer,
                             std::vector<PendingEvent>& out) {
    if (clip.events.empty() || to < from)
        return;
    const float length = clip.Length();
    // A hitch can pass many loops at once; each event is announced at most this often per update.
    constexpr int kMaxPassesPerUpdate = 16;
    for (const AnimationEvent& event : clip.events) {
        if (!std::isfinite(event.time))
            continue;
        // These clips compare plain times. State time is not stopped at the clip's end, so on a
        // clip that does not loop an event placed after the last frame still fires when its time
        // comes.
        if (!clip.loop || length <= 0) {
            if ((includeFrom ? event.time >= from : event.time > from) && event.time <= to)
                out.push_back({&event, layer});
            continue;
        }
        // Finds the event's first occurrence after from, then steps by whole loops. With length 2,
        // an event at 0.5 and a move from 3.9 to 4.6, the loop containing from gives 2.5, which is
        // too early, so 4.5 is announced and 6.5 ends the search.
        const float offset = std::fmod(std::max(0.0f, event.time), length);
        float at = offset + std::floor(from / length) * length;
        if (at < from || (at == from && !includeFrom))
            at += length;
        for (int pass = 0; at <= to && pass < kMaxPassesPerUpdate; ++pass, at += length)
            out.push_back({&event, layer});
    }
}

void Animator::Advance(float seconds) {
    EnsureRuntime();
    // With a negative speed states run back, to 0 at most, while no events fire and fades do not
    // progress.
    const float step = AnimatorSafeSeconds(seconds * speed);
    pendingEvents_.clear();
    for (std::size_t layer = 0; layer < runtime_.size(); ++layer) {
        LayerState& state = runtime_[layer];
        if (state.state < 0)
            continue;
        const float before = state.time;
        state.time = std::max(0.0f, state.time + step);
        if (const AnimationClip* clip = clips[static_cast<std::size_t>(state.state)].Get();
            clip && step > 0) {
            CollectEvents(*clip, before, state.time, state.eventsFromStart, static_cast<int>(layer),
                          pendingEvents_);
            // Cleared only after a step above 0, so an event at the start time survives updates in
            // which no time passes.
            state.eventsFromStart = false;
        }
        if (state.next < 0)
            continue;
        state.nextTime = std::max(0.0f, state.nextTime + step);
        state.fadeElapsed += std::max(0.0f, step);
        // The small tolerance lets a fade end on the expected update when summed steps fall just
        // short of its length through rounding.
        if (state.fadeElapsed + 1e-6f >= state.fadeLength) {
            state.state = state.next;
            state.time = state.nextTime;
            state.next = -1;
            // This state already ran during the fade, so an event exactly at its present time
            // counts as passed.
            state.eventsFromStart = false;
        }
    }
    ShowFrames();
    // Announced after every layer moved: a listener may play other states.
    const std::vector<PendingEvent> due = std::move(pendingEvents_);
    pendingEvents_.clear();
    // The loop runs over a local list, so a listener that calls Advance can refill pendingEvents_
    // without disturbing it.
    for (const PendingEvent& pending : due)
        eventFired_.Raise(*pending.event, pending.layer);
}

// Default states start on the first enabling only; after a later one each layer goes on from where
// it was.
void Animator::OnEnable() {
    if (started_)
        return;
    started_ = true;
    EnsureRuntime();
    for (int layer = 0; layer < LayerCount(); ++layer) {
        // Keeps a state that was played before the first enabling.
        if (runtime_[static_cast<std::size_t>(layer)].state >= 0)
            continue;
        const std::string authored =
            layers.empty() ? std::string() : layers[static_cast<std::size_t>(layer)].defaultState;
        if (!authored.empty())
            Play(authored, layer);
        else if (layer == 0 && !clips.empty())
            StartState(0, 0, 0, 0);
    }
}

void Animator::Update() {
    const double delta = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Advance(static_cast<float>(delta));
}

}  // namespace Engine
