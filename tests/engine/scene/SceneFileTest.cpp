// Scene files: hierarchy, object fields and components in file order; references by path,
// relative path, constant ID and resource name; errors with their pointers while the rest loads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/math/MathUtil.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneFile.h"
#include "engine/serial/Json.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Turns JSON scene text into live objects and checks the tree, the references and the reported
// errors. The fixture writes a small content folder, loads a project from it and makes a store
// over that project, so that layer names, tags and resource names in the scene text have something
// to resolve against. Build then parses a literal document, builds it into the world's scene,
// returns the root objects and adds problems to the shared errors list. Project, store and scene
// must therefore exist before Build is called.
class SceneFileTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The text under test does not come from this file. Build takes it from memory and passes
        // this path along as the name that errors carry.
        content.Write("scenes/Main.json", "{}");
        // A layer's number is its position in the list: Default is 0, seven empty names fill 1 to
        // 7, and Hotspot is 8.
        content.Write("project.json",
                      R"({"scenes": ["Main"], "layers": ["Default", "", "", "", "", "", "", "",
            "Hotspot"], "tags": ["Door"]})");
        content.Write("resources/Settings/Numbers.json", R"({"type": "ProbeAsset", "number": 4})");
        content.Write("resources/Settings/Text.json", R"({"type": "TextAsset", "text": "x"})");
        // Project problems go to a local list, so the errors member holds only what Build reports.
        ContentErrors projectErrors;
        project = Project::Load(content.Path(), projectErrors);
        store = std::make_unique<ContentStore>(project);
        scene = world.CreateScene("Main");
    }

    // Errors add up over several calls within one test, so a test that builds repeatedly either
    // clears the list or expects the sum.
    std::vector<SceneObject*> Build(const char* text) {
        auto file = SceneFile::FromJson(Json::parse(text), "scenes/Main.json");
        return file->Build(*scene, *store, errors);
    }

    TempContent content;
    Project project;
    std::unique_ptr<ContentStore> store;
    // Points into the world, so it must be fetched again after world.Reset().
    Scene* scene = nullptr;
    ContentErrors errors;
};

TEST_F(SceneFileTest, HierarchyObjectFieldsAndComponentsFollowTheFile) {
    auto roots = Build(R"({"objects": [
        {"name": "Room", "layer": "Hotspot", "tag": "Door",
         "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2]},
         "components": [{"type": "Probe", "number": 7, "label": "first"}, {"type": "Recorder", "enabled": false}],
         "children": [
            {"name": "Left", "active": false, "layer": 3},
            {"name": "Right", "children": [{"name": "Leaf"}]}
         ]},
        {"name": "Second"},
        {}
    ]})");
    EXPECT_THAT(ErrorKeys(errors, content.Path()), IsEmpty());
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(scene->GetRootCount(), 3u);
    EXPECT_EQ(scene->GetRoot(1)->GetName(), "Second");
    EXPECT_EQ(scene->GetRoot(2)->GetName(), "Object") << "an object without a name gets the default";

    SceneObject* room = roots[0];
    // The layer was given by name and comes back as its index. The child Left below gives the
    // number 3 directly, so both spellings are covered.
    EXPECT_EQ(room->GetLayer(), 8);
    EXPECT_EQ(room->GetTag(), "Door");
    const Transform& transform = room->GetTransform();
    EXPECT_FLOAT_EQ(transform.GetLocalPosition().z, 3);
    EXPECT_NEAR(transform.GetLocalEulerAngles().y, 90, 1e-3);
    EXPECT_FLOAT_EQ(transform.GetLocalScale().x, 2);
    EXPECT_FLOAT_EQ(transform.GetLocalScale().z, 1) << "a two-number scale keeps z";
    ASSERT_EQ(room->GetComponentCount(), 2u);
    auto* probe = dynamic_cast<Probe*>(room->GetComponentAt(0));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->number, 7);
    EXPECT_EQ(probe->label, "first");
    EXPECT_FALSE(room->GetComponentAt(1)->IsEnabled());

    ASSERT_EQ(room->GetChildCount(), 2u);
    EXPECT_FALSE(room->GetChild(0)->IsActiveSelf());
    EXPECT_EQ(room->GetChild(0)->GetLayer(), 3);
    // FindChild takes a path that starts below the object it is called on, while GetPath starts
    // with the root's own name.
    EXPECT_EQ(room->FindChild("Right/Leaf")->GetPath(), "Room/Right/Leaf");
}

TEST_F(SceneFileTest, ObjectsWaitWithoutCallbacksUntilActivated) {
    Build(R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}],
                           "children": [{"name": "B", "components": [{"type": "Recorder"}]}]}]})");
    // Build only creates the objects. Awake and OnEnable wait for ActivateNewObjects, so a caller
    // can finish its own setup in between.
    EXPECT_THAT(LifecycleRecorder::Take(), IsEmpty());
    world.ActivateNewObjects(*scene);
    // Each object gets Awake and OnEnable as a pair before the next one starts, and the parent
    // comes before its child.
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
}

TEST_F(SceneFileTest, ReferencesResolveByPathRelativePathConstantIdAndResourceName) {
    // Stands in for a lookup of constant IDs: 42 leads to the root named Second, and other numbers
    // give null.
    store->SetConstantIdResolver([](std::int64_t id, Scene& where) -> SceneObject* {
        return id == 42 ? where.FindRoot("Second") : nullptr;
    });
    // Plain paths start at a root's name, while paths beginning with a dot start at the object
    // that holds the component. From Handle, "./../.." stays at Handle, goes up to Door and then
    // to Room. From Door, "../Window" goes up to Room and down to Window. "Settings/Numbers"
    // leaves out the resources folder and the .json ending.
    auto roots = Build(R"({"objects": [
        {"name": "Room", "components": [{"type": "Probe", "label": "room", "other": "Room/Door/Handle",
                                          "peer": "Room/Door", "config": "Settings/Numbers"}],
         "children": [
            {"name": "Door", "components": [{"type": "Probe", "label": "door", "other": "../Window", "peer": ".."}],
             "children": [{"name": "Handle", "components": [{"type": "Probe", "other": ".", "peer": "./../.."}]}]},
            {"name": "Window", "components": [{"type": "Probe", "other": {"id": 42}, "peer": null}]}
         ]},
        {"name": "Second", "components": [{"type": "Probe", "other": "Room/Window", "peer": ""}]}
    ]})");
    // The null peer on Window and the empty string on Second count as references left empty on
    // purpose, so neither adds an error.
    EXPECT_THAT(ErrorKeys(errors, content.Path()), IsEmpty());
    SceneObject* room = roots[0];
    SceneObject* door = room->FindChild("Door");
    SceneObject* handle = room->FindChild("Door/Handle");
    SceneObject* window = room->FindChild("Window");
    auto probe = [](SceneObject* object) { return object->GetComponent<Probe>(); };

    EXPECT_EQ(probe(room)->other.Get(), handle);
    EXPECT_EQ(probe(room)->peer.Get(), probe(door))
        << "a component reference takes the component on the object";
    EXPECT_EQ(probe(room)->config->number, 4);
    // Room comes before Door in the file, yet it sees Door's label. Fields must therefore be read
    // and references bound on the later object before the earlier one gets OnAfterLoad.
    EXPECT_EQ(probe(room)->peerSeenAfterLoad, "door") << "OnAfterLoad runs after references are bound";
    EXPECT_EQ(probe(door)->other.Get(), window);
    EXPECT_EQ(probe(door)->peer.Get(), probe(room));
    EXPECT_EQ(probe(handle)->other.Get(), handle);
    EXPECT_EQ(probe(handle)->peer.Get(), probe(room));
    EXPECT_EQ(probe(window)->other.Get(), roots[1]);
    EXPECT_EQ(probe(window)->peer.Get(), nullptr);
    EXPECT_EQ(probe(roots[1])->other.Get(), window) << "paths may point to objects made later in the file";
}

TEST_F(SceneFileTest, DanglingReferencesAreReportedWithTheirPointerAndLeftEmpty) {
    // The ways to fail differ: a path to nothing, an object without the wanted component, a
    // missing resource, a step above a root, a resource of the wrong type, an ID with no resolver
    // set, and a number where a reference belongs.
    auto roots = Build(R"({"objects": [
        {"name": "Room", "components": [
            {"type": "Probe", "number": 1, "other": "Room/Nowhere", "peer": "Room/Plain", "config": "Settings/Missing"},
            {"type": "Probe", "number": 2, "other": "../Up", "config": "Settings/Text"},
            {"type": "Probe", "number": 3, "other": {"id": 5}, "peer": 12}
         ],
         "children": [{"name": "Plain"}]}
    ]})");
    // Seven bad fields give seven errors, one each. Their order is left open, so references may be
    // bound in another order without breaking the test.
    EXPECT_THAT(ErrorKeys(errors, content.Path()),
                UnorderedElementsAre("scenes/Main.json|/objects/0/components/0/other",
                                     "scenes/Main.json|/objects/0/components/0/peer",
                                     "scenes/Main.json|/objects/0/components/0/config",
                                     "scenes/Main.json|/objects/0/components/1/other",
                                     "scenes/Main.json|/objects/0/components/1/config",
                                     "scenes/Main.json|/objects/0/components/2/other",
                                     "scenes/Main.json|/objects/0/components/2/peer"));
    EXPECT_TRUE(errors.Contains("no object at the path 'Room/Nowhere'"));
    EXPECT_TRUE(errors.Contains("'Room/Plain' has no Probe"));
    EXPECT_TRUE(errors.Contains("is not a ProbeAsset"));
    ASSERT_EQ(roots.size(), 1u);
    ASSERT_EQ(roots[0]->GetComponentCount(), 3u) << "components with bad references still load";
    auto* first = dynamic_cast<Probe*>(roots[0]->GetComponentAt(0));
    // A failed reference does not stop the plain fields of the same component from being read.
    EXPECT_EQ(first->number, 1);
    EXPECT_EQ(first->other.Get(), nullptr);
    EXPECT_EQ(first->config.Get(), nullptr);
}

TEST_F(SceneFileTest, BadValuesAndUnknownTypesAreSkippedWhileTheRestLoads) {
    // The pointer must match exactly, while message is only a part of the text. An empty message
    // matches anything, so those rows check the place alone.
    struct Case {
        const char* object;
        const char* pointer;
        const char* message;
    };
    const Case cases[] = {
        {R"({"name": 5})", "/objects/0/name", "expected a string"},
        {R"({"active": "yes"})", "/objects/0/active", "expected true or false"},
        {R"({"layer": "Nowhere"})", "/objects/0/layer", "no layer named 'Nowhere'"},
        {R"({"layer": 32})", "/objects/0/layer", "0..31"},
        {R"({"tag": "Ghost"})", "/objects/0/tag", "the tag 'Ghost' is not listed"},
        {R"({"transform": {"position": "up"}})", "/objects/0/transform/position", ""},
        {R"({"transform": {"spin": 1}})", "/objects/0/transform/spin", ""},
        {R"({"components": [{"type": "Teapot"}]})", "/objects/0/components/0/type", "Teapot"},
        {R"({"components": [{"number": 1}]})", "/objects/0/components/0", ""},
        {R"({"components": [{"type": "TextAsset"}]})", "/objects/0/components/0/type", ""},
        {R"({"components": [{"type": "Probe", "nubmer": 1}]})", "/objects/0/components/0/nubmer", ""},
        {R"({"components": [{"type": "Probe", "number": "one"}]})", "/objects/0/components/0/number", ""},
        {R"({"components": {}})", "/objects/0/components", "expected an array"},
        {R"({"children": [3]})", "/objects/0/children/0", "expected a scene object"},
        {R"({"colour": "red"})", "/objects/0/colour", "unknown scene object field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // Every row starts with a new scene and an empty error list. Otherwise the counts of one
        // error and two roots would include earlier rows.
        world.Reset();
        scene = world.CreateScene("Main");
        errors.Clear();
        // The faulty object goes first, which is why the expected pointers begin with /objects/0.
        // The good object after it shows that loading carries on past the error.
        const std::string text = std::string(R"({"objects": [)") + c.object +
                                 R"(, {"name": "Fine", "components": [{"type": "Probe", "number": 9}]}]})";
        auto roots = Build(text.c_str());
        // The message looks at the first error only when there is one, since this check also fails
        // on an empty list.
        ASSERT_EQ(errors.Count(), 1u) << (errors.Empty() ? "" : errors.All()[0].ToString());
        EXPECT_EQ(errors.All()[0].file, "scenes/Main.json");
        EXPECT_EQ(errors.All()[0].pointer, c.pointer);
        EXPECT_THAT(errors.All()[0].message, ::testing::HasSubstr(c.message));
        ASSERT_EQ(roots.size(), 2u) << "the object with the error is still made";
        EXPECT_EQ(roots[1]->GetComponent<Probe>()->number, 9);
    }
}

TEST_F(SceneFileTest, FileLevelErrorsAreReported) {
    // Read reports to its own list and returns null for a missing file, which keeps errors free
    // for the Build calls below.
    ContentErrors readErrors;
    EXPECT_EQ(SceneFile::Read(content.Path() / "scenes/Nothing.json", readErrors), nullptr);
    EXPECT_EQ(readErrors.Count(), 1u);

    EXPECT_THAT(Build("[]"), IsEmpty());
    EXPECT_THAT(Build(R"({"objects": {}, "lights": []})"), IsEmpty());
    // An error about the whole document has an empty pointer, hence nothing after the bar for
    // "[]". The second document adds two errors, and /lights is expected before /objects although
    // the text has them the other way round.
    EXPECT_THAT(ErrorKeys(errors, content.Path()),
                ElementsAre("scenes/Main.json|", "scenes/Main.json|/lights", "scenes/Main.json|/objects"));
}

}  // namespace
}  // namespace Engine::Testing
