/*
 * Supplies sample types covering the kinds of field and method the core tests exercise, and a
 * fixture around the shared world. Types expose their data through VisitFields, which hands each
 * field to a visitor under a name; derived types visit their base first. Receivers write down the
 * calls they get, so a test can compare them as text. The fixture registers the types and empties
 * the world before each test, and empties it again afterwards.
 */
#pragma once
// Component, record and asset types the engine core tests build, register and copy, and the
// fixture that gives every test a fresh world.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/core/LifecycleRecorder.h"

namespace Engine::Testing {

// The gap before 5 makes a value differ from its place in the name table, so mixing up the two
// shows.
enum class MoveMode : int { Walk = 0, Run = 1, Teleport = 5 };

// A behaviour picked by type in content.
class Behaviour : public Reflectable {
public:
    float weight = 1;
    void VisitFields(FieldVisitor& v) override { v.Field("weight", weight); }

protected:
    // Protected, so a plain Behaviour cannot be created from outside, only the types derived from
    // it.
    Behaviour() = default;
};
class Wander final : public Behaviour {
public:
    float radius = 2;
    void VisitFields(FieldVisitor& v) override {
        // Base fields first: without this call weight would not be visited for a Wander.
        Behaviour::VisitFields(v);
        v.Field("radius", radius);
    }
};
class Chase final : public Behaviour {
public:
    std::string quarry;
    void VisitFields(FieldVisitor& v) override {
        Behaviour::VisitFields(v);
        v.Field("quarry", quarry);
    }
};

// A plain record (not Reflectable) used as a nested field.
struct Waypoint {
    Vector3 position;
    float wait = 0;
    // Not virtual, as there is no base class: the visitor has to reach it through the concrete
    // type.
    void VisitFields(FieldVisitor& v) {
        v.Field("position", position);
        v.Field("wait", wait);
    }
};

class TestAsset final : public Asset {
public:
    int value = 0;
    void VisitFields(FieldVisitor& v) override { v.Field("value", value); }
};

// One field of every kind the visitor knows.
class Mover final : public Component {
public:
    bool flag = false;
    int count = 3;
    std::int64_t big = 1;
    float speed = 1.5f;
    double precise = 0.25;
    std::string title = "mover";
    Vector2 direction{1, 0};
    Vector3 offset{0, 0, 0};
    Vector4 extra{0, 0, 0, 0};
    Quaternion turn = Quaternion::Identity();
    Color tint = Color::White();
    Rect area{0, 0, 1, 1};
    AnimationCurve curve = AnimationCurve::Linear01();
    MoveMode mode = MoveMode::Walk;
    std::vector<int> stops;
    // vector<bool> packs its elements and hands out proxies instead of bool&, so it cannot be
    // visited like the other vectors.
    std::vector<bool> switches;
    std::vector<Waypoint> route;
    Handle<SceneObject> target;
    Handle<Mover> buddy;
    // The declared type says only Behaviour, so the object's actual type has to be kept alongside
    // its fields when it is rebuilt.
    std::unique_ptr<Behaviour> brain;
    std::vector<std::unique_ptr<Behaviour>> extras;
    AssetRef<TestAsset> icon;
    CallbackList onArrive;

    void VisitFields(FieldVisitor& v) override {
        // A visitor sees only what is passed here, so a member added to the class needs a line of
        // its own below.
        Component::VisitFields(v);
        v.Field("flag", flag);
        v.Field("count", count);
        v.Field("big", big);
        v.Field("speed", speed);
        v.Field("precise", precise);
        v.Field("title", title);
        v.Field("direction", direction);
        v.Field("offset", offset);
        v.Field("extra", extra);
        v.Field("turn", turn);
        v.Field("tint", tint);
        v.Field("area", area);
        v.Field("curve", curve);
        v.Field("mode", mode);
        v.Field("stops", stops);
        v.Field("switches", switches);
        v.Field("route", route);
        v.Field("target", target);
        v.Field("buddy", buddy);
        v.Field("brain", brain);
        v.Field("extras", extras);
        v.Field("icon", icon);
        v.Field("onArrive", onArrive);
    }
};

// Methods callable by name.
class Receiver : public Component {
public:
    std::vector<std::string> calls;
    void TurnOn() { calls.push_back("TurnOn"); }
    void SetCount(int n) { calls.push_back("SetCount " + std::to_string(n)); }
    // to_string writes six decimals: Hit(2.5f) is recorded as "Hit 2.500000".
    void Hit(float amount) { calls.push_back("Hit " + std::to_string(amount)); }
    void Say(std::string text) { calls.push_back("Say " + text); }
    // A null object is accepted and recorded as "Link none".
    void Link(SceneObject* object) {
        calls.push_back("Link " + (object ? object->GetName() : std::string("none")));
    }
    // Throws without recording anything, for tests of a callback that fails.
    void Fail() { throw std::runtime_error("receiver failed"); }
};
class LoudReceiver final : public Receiver {
public:
    void Shout() { calls.push_back("Shout"); }
};

// Registers the core types and the types above in the global registry (once per process).
void RegisterCoreTestTypes();

// Runs one frame's passes in the frame driver's order.
inline void RunFrame(World& world) {
    world.RunPendingStarts();
    world.RunFixedUpdate();
    world.RunUpdate();
    world.RunLateUpdate();
    world.RunImmediateDraw();
    world.FlushDestroys();
}

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCoreTestTypes();
        world.Reset();
        // Cleared after the reset, so events recorded while the old world was emptied do not count
        // towards the test.
        LifecycleRecorder::Events().clear();
    }
    // The world is one instance for the whole process, so whatever a test leaves in it would reach
    // the next one.
    void TearDown() override { world.Reset(); }

    World& world = World::Instance();
};

}  // namespace Engine::Testing

template <>
struct Engine::EnumTraits<Engine::Testing::MoveMode> {
    static std::span<const EnumName> Names() {
        // Values are paired with names explicitly, so 5 maps to Teleport although it is the third
        // entry. The array is static because the returned span only points at it.
        static constexpr EnumName names[] = {{0, "Walk"}, {1, "Run"}, {5, "Teleport"}};
        return names;
    }
};
