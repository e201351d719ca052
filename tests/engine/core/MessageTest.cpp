// Named messages, authored callback lists and trigger dispatch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/CallbackGuard.h"
#include "engine/core/TriggerDispatch.h"
#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/JsonFieldWriter.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/serial/Json.h"
#include "tests/engine/core/CoreTestTypes.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks how component code is reached by method name, through SendMessage and CallbackList, and
// by phase, through DispatchTrigger. The fixture builds a small tree with an active root and child
// and one inactive child, and keeps raw pointers to their receivers, which log calls as text.
// Those logs grow through a test, so later expectations include earlier calls. Refusals and
// exceptions show up as log records, so a ScopedLogCapture is created before the call that should
// produce them.
class MessageTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        root = world.CreateObject("Root");
        child = world.CreateObject("Child", nullptr, root);
        offChild = world.CreateObject("Off", nullptr, root);
        rootReceiver = root->AddComponent<Receiver>();
        root->AddComponent<Mover>();  // has no such methods
        childReceiver = child->AddComponent<LoudReceiver>();
        offReceiver = offChild->AddComponent<Receiver>();
        // Root stays active, so this child is inactive by its own flag and a send with children
        // has to skip it.
        offChild->SetActive(false);
    }

    SceneObject* root = nullptr;
    SceneObject* child = nullptr;
    SceneObject* offChild = nullptr;
    Receiver* rootReceiver = nullptr;
    LoudReceiver* childReceiver = nullptr;
    Receiver* offReceiver = nullptr;
};

TEST_F(MessageTest, SendMessageReachesThisObjectOrItsActiveSubtree) {
    // The result counts the components that had the method. The Mover on Root has no TurnOn and
    // adds nothing.
    EXPECT_EQ(root->SendMessage("TurnOn"), 1);
    EXPECT_THAT(rootReceiver->calls, ElementsAre("TurnOn"));
    EXPECT_THAT(childReceiver->calls, IsEmpty());

    // Two are reached, on Root and Child; the receiver on the inactive child is not counted.
    EXPECT_EQ(root->SendMessage("SetCount", 3, MessageScope::WithChildren), 2);
    EXPECT_THAT(rootReceiver->calls, ElementsAre("TurnOn", "SetCount 3"));
    EXPECT_THAT(childReceiver->calls, ElementsAre("SetCount 3")) << "methods of a base type are found";
    EXPECT_THAT(offReceiver->calls, IsEmpty()) << "inactive objects receive nothing";

    // Only the derived LoudReceiver has this method, so Root's plain Receiver is passed over
    // without stopping the walk to Child.
    EXPECT_EQ(root->SendMessage("Shout", {}, MessageScope::WithChildren), 1);
    EXPECT_EQ(root->SendMessage("NoSuchMethod", {}, MessageScope::WithChildren), 0);
}

TEST_F(MessageTest, ArgumentsAreConvertedDefaultedOrRefused) {
    child->SendMessage("Hit", 2);             // int -> float
    // The fraction is cut off, not rounded: 2.75 arrives as 2.
    child->SendMessage("SetCount", 2.75f);    // float -> int
    child->SendMessage("SetCount");           // none -> 0
    child->SendMessage("TurnOn", "ignored");  // a method without a parameter ignores it
    child->SendMessage("Link", MessageArg(root));
    EXPECT_THAT(childReceiver->calls,
                ElementsAre("Hit 2.000000", "SetCount 2", "SetCount 0", "TurnOn", "Link Root"));

    ScopedLogCapture log;
    // Text is not parsed into a number. The refused send counts as 0 receivers and leaves a
    // warning.
    EXPECT_EQ(child->SendMessage("SetCount", "three"), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "takes an int, not a string"), 1);
}

TEST_F(MessageTest, ErrorInOneReceiverIsContained) {
    ScopedLogCapture log;
    // A method that throws still counts as reached, and the failure on Root does not keep the
    // message from Child. The log names each component's actual type.
    EXPECT_EQ(root->SendMessage("Fail", {}, MessageScope::WithChildren), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "Fail of Receiver on 'Root' failed: receiver failed"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Fail of LoudReceiver on 'Child' failed: receiver failed"), 1);
}

TEST_F(MessageTest, CallbackListCallsMethodsByNameAndWarnsAboutWhatIsMissing) {
    // The handle outlives its object, which gives the list an entry whose target once existed.
    Handle<SceneObject> gone = world.CreateObject("Gone");
    world.DestroyImmediate(gone.Get());
    CallbackList list;
    // The three middle entries fail at different steps: finding the target, the component, then
    // the method. The valid last entry shows that a failure does not end the list. Component
    // lookup accepts a derived type under its base name, so "Receiver" finds Child's LoudReceiver,
    // but Root's plain Receiver does not answer to "LoudReceiver".
    list.entries = {
        {child, "Receiver", "Say", std::string("hello")},
        {gone, "Receiver", "TurnOn", {}},
        {root, "LoudReceiver", "TurnOn", {}},
        {root, "Receiver", "Dance", {}},
        {root, "Receiver", "SetCount", 7},
    };
    ScopedLogCapture log;
    list.Invoke();
    EXPECT_THAT(childReceiver->calls, ElementsAre("Say hello"));
    EXPECT_THAT(rootReceiver->calls, ElementsAre("SetCount 7"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Receiver.TurnOn skipped: its target object is missing"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Root' has no component 'LoudReceiver'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "component 'Receiver' on 'Root' has no method 'Dance'"), 1);
}

// Resolves paths against the world at once (a scene loader would wait for the whole file).
class PathSink final : public ReferenceSink {
public:
    explicit PathSink(World& world) : world_(world) {}
    void OnObjectReference(const std::string& pointer, const Json& value,
                           const ObjectReferenceSlot& slot) override {
        // Noted before the lookup, so the order of references can be checked even for a path that
        // finds nothing.
        pointers.push_back(pointer);
        // A value that is not a string sets the slot to null instead of being looked up.
        slot.set(value.is_string() ? world_.FindByPath(value.get<std::string>()) : nullptr);
    }
    void OnAssetReference(const std::string&, const std::string&, AssetRefBase&) override {}
    std::vector<std::string> pointers;

private:
    // Held by reference, so the world must outlive the sink.
    World& world_;
};

TEST_F(MessageTest, CallbackListReadsAndWritesItsContentForm) {
    // The key beside "method" picks the argument's kind, and an entry without such a key has no
    // argument.
    const Json json = Json::parse(R"([
        {"target": "Root/Child", "component": "Receiver", "method": "SetCount", "int": 3},
        {"target": "Root", "component": "Receiver", "method": "Hit", "float": 0.5},
        {"target": "Root", "component": "Receiver", "method": "Say", "string": "hi"},
        {"target": "Root", "component": "Receiver", "method": "Link", "object": "Root/Child"},
        {"target": "Root", "component": "Receiver", "method": "TurnOn"}
    ])");
    CallbackList list;
    ContentErrors errors;
    PathSink sink(world);
    // "/onClick" is the prefix for the reported locations, so the object argument of entry 3 is
    // reported as "/onClick/3/object".
    JsonFieldReader("events.json", errors, &sink).Read(json, "/onClick", list);
    EXPECT_TRUE(errors.Empty()) << (errors.Empty() ? "" : errors.All()[0].ToString());
    EXPECT_THAT(sink.pointers, ElementsAre("/onClick/0/target", "/onClick/1/target", "/onClick/2/target",
                                           "/onClick/3/target", "/onClick/3/object", "/onClick/4/target"));
    ASSERT_EQ(list.entries.size(), 5u);
    EXPECT_EQ(list.entries[4].argument.Kind(), MessageArgKind::None);

    // Invoking proves that the references were really linked: the first call lands on Child, and
    // Link logs the name of the object it was given.
    list.Invoke();
    EXPECT_THAT(childReceiver->calls, ElementsAre("SetCount 3"));
    EXPECT_THAT(rootReceiver->calls, ElementsAre("Hit 0.500000", "Say hi", "Link Child", "TurnOn"));

    // Written back, each entry keeps just the key of its argument.
    const Json written = JsonFieldWriter().Write([&list](FieldVisitor& v) { list.VisitFields(v); });
    // Equality also requires object references to be written back as paths, such as "Root/Child".
    EXPECT_EQ(written, json);
}

class TriggerProbe final : public Component {
public:
    std::vector<std::string> contacts;
    bool failEnter = false;
    void OnTriggerEnter(Component& other) override {
        // Throws before the contact is stored, so a failing probe keeps no "enter" entry.
        if (failEnter)
            throw std::runtime_error("enter failed");
        contacts.push_back("enter " + other.GetSceneObject().GetName());
    }
    void OnTriggerStay(Component& other) override {
        contacts.push_back("stay " + other.GetSceneObject().GetName());
    }
    void OnTriggerExit(Component& other) override {
        contacts.push_back("exit " + other.GetSceneObject().GetName());
    }
};

TEST_F(MessageTest, TriggerDispatchReachesEveryComponentWithErrorsContained) {
    SceneObject* zone = world.CreateObject("Zone");
    // Added ahead of the second probe, so dispatch has to get past this one's exception to reach
    // the other.
    auto* failing = zone->AddComponent<TriggerProbe>();
    auto* probe = zone->AddComponent<TriggerProbe>();
    failing->failEnter = true;
    probe->SetEnabled(false);  // contacts describe the object, so disabled components hear them too
    Component& other = *world.CreateObject("Ball")->AddComponent<Mover>();

    ScopedLogCapture log;
    DispatchTrigger(TriggerPhase::Enter, *zone, other);
    DispatchTrigger(TriggerPhase::Stay, *zone, other);
    DispatchTrigger(TriggerPhase::Exit, *zone, other);
    EXPECT_THAT(probe->contacts, ElementsAre("enter Ball", "stay Ball", "exit Ball"));
    // TriggerProbe is not in the type registry, so the message has no type name to give and says
    // so instead.
    EXPECT_EQ(log.Count(LogLevel::Error, "OnTriggerEnter of an unregistered component on 'Zone' failed"), 1);
}

TEST(CallbackGuardTest, GuardWithoutComponentNamesItsContext) {
    ScopedLogCapture log;
    // The guard swallows the exception and reports it through its result: false after a throw,
    // true after a normal return. Without a component, the log takes the name from the context.
    EXPECT_FALSE(
        GuardedCall(LogContext{"Fade tween", 0}, "OnComplete", [] { throw std::logic_error("bad"); }));
    EXPECT_TRUE(GuardedCall(LogContext{}, "OnComplete", [] {}));
    EXPECT_TRUE(log.Contains("OnComplete of 'Fade tween' failed: bad"));
}

}  // namespace
}  // namespace Engine::Testing
