// Resources by name, by folder and by enumeration; configuration assets with their references;
// raw files through a registered loader; templates instantiated into a scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/TextAsset.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fixture writes one content tree and loads it into a Project, and each test builds its own
// ContentStore on that project, so loaded assets and reported errors do not carry over between
// tests. Assets are asked for by resource name, and the store hands out plain pointers to objects
// it owns. Failures show up in two ways: a null result with a logged warning when the request does
// not fit, and an entry in the store's error list when a content file itself is broken. Tests that
// need more files write them before creating their store.
class ContentStoreTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        content.Write("resources/Settings/Intro.json", R"({"type": "TextAsset", "text": "Hello"})");
        content.Write("resources/Settings/Deep/Outro.json", R"({"type": "TextAsset", "text": "Bye"})");
        content.Write("resources/Settings/Numbers.json", R"({"type": "ProbeAsset", "number": 4})");
        // A and B name each other, which gives the cycle test its loop.
        content.Write("resources/Chain/A.json", R"({"type": "ProbeAsset", "number": 1, "next": "Chain/B"})");
        content.Write("resources/Chain/B.json", R"({"type": "ProbeAsset", "number": 2, "next": "Chain/A"})");
        // Room has a sidecar and Door has none, so a loader can be tested with both. The bytes
        // need not be a real picture, since FakeTexture only keeps the paths.
        content.Write("resources/Art/Room.png", "not really a picture");
        content.Write("resources/Art/Room.png.json", R"({"pivot": [0.5, 0]})");
        content.Write("resources/Art/Door.png", "");
        content.Write("resources/.hidden/Secret.json", R"({"type": "TextAsset"})");
        // "./Bulb" is a reference relative to the object that holds it, here its own child, while
        // "Settings/Numbers" is a resource name. Hotspot is the second entry in the project's
        // layers, so the root ends up on layer 1.
        content.Write("resources/Templates/Lamp.json", R"({"template": {
            "name": "Lamp", "layer": "Hotspot",
            "components": [{"type": "Probe", "label": "lamp", "other": "./Bulb", "config": "Settings/Numbers"}],
            "children": [{"name": "Bulb", "components": [{"type": "Recorder"}]}]}})");
        content.Write("scenes/Main.json", "{}");
        content.Write("project.json", R"({"scenes": ["Main"], "layers": ["Default", "Hotspot"]})");
        // The project is loaded after the scene file is written, because a build-list scene
        // without a file counts as a project error and would fail the check below.
        project = Project::Load(content.Path(), projectErrors);
        ASSERT_TRUE(projectErrors.Empty());
    }

    TempContent content;
    ContentErrors projectErrors;
    Project project;
};

TEST_F(ContentStoreTest, ResourcesAreNamedByPathWithoutExtensionAndEnumeratedByFolder) {
    ContentStore store(project);
    EXPECT_THAT(store.Enumerate(""),
                ElementsAre("Art/Door", "Art/Room", "Chain/A", "Chain/B", "Settings/Deep/Outro",
                            "Settings/Intro", "Settings/Numbers", "Templates/Lamp"))
        << "sidecars and hidden folders are not resources";
    // A trailing slash makes no difference to the folder match, and subfolders are included.
    EXPECT_THAT(store.Enumerate("Settings/"),
                ElementsAre("Settings/Deep/Outro", "Settings/Intro", "Settings/Numbers"));
    EXPECT_THAT(store.Enumerate("Settings/Deep"), ElementsAre("Settings/Deep/Outro"));
    EXPECT_THAT(store.Enumerate("Sett"), IsEmpty()) << "a folder is matched by whole path elements";
    EXPECT_TRUE(store.Exists("Art/Room"));
    // The extension is not part of a resource name, so the full file name finds nothing.
    EXPECT_FALSE(store.Exists("Art/Room.png"));
    EXPECT_FALSE(store.Exists("Art"));
}

TEST_F(ContentStoreTest, ConfigurationAssetLoadsOnceByNameAndIsOwnedByTheStore) {
    ContentStore store(project);
    auto* intro = store.Load<TextAsset>("Settings/Intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->text, "Hello");
    EXPECT_EQ(intro->GetResourceName(), "Settings/Intro");
    EXPECT_EQ(intro->GetName(), "Intro");
    // A second load must return the same object, not an equal copy, so callers may compare assets
    // by pointer.
    EXPECT_EQ(store.Load<TextAsset>("Settings/Intro"), intro);

    // The handle notices when its object is freed; the raw pointer intro does not and must not be
    // used after Clear.
    const Handle<TextAsset> handle(intro);
    store.Clear();
    EXPECT_FALSE(handle) << "clearing the store frees its assets";
}

// Three requests fail for different reasons: no such resource, a resource of another kind, and a
// file type without a loader. All three are the caller's mistake rather than broken content, so
// they are warned about and the error list stays empty.
TEST_F(ContentStoreTest, MissingOrWrongKindGivesNullptrAndAWarningNamingTheResource) {
    ContentStore store(project);
    ScopedLogCapture log;
    EXPECT_EQ(store.Load<TextAsset>("Settings/Nothing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Settings/Nothing'"), 1);
    EXPECT_EQ(store.Load<TextAsset>("Settings/Numbers"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Settings/Numbers' is not a TextAsset"), 1);
    EXPECT_EQ(store.Load<FakeTexture>("Art/Room"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no loader for its file type (.png)"), 1);
    EXPECT_TRUE(store.Errors().Empty());
}

TEST_F(ContentStoreTest, LoadAllTakesOnlyTheRequestedKindBelowTheFolder) {
    ContentStore store(project);
    ScopedLogCapture log;
    // Results follow the order of the names: Settings/Deep/Outro comes before Settings/Intro,
    // hence "Bye" before "Hello".
    auto texts = store.LoadAll<TextAsset>("Settings");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "Bye");
    EXPECT_EQ(texts[1]->text, "Hello");
    // The three are Chain/A, Chain/B and Settings/Numbers. Resources of other kinds, and the
    // pictures without a loader, are passed over without the warning a direct Load would give.
    EXPECT_EQ(store.LoadAll<ProbeAsset>("").size(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(ContentStoreTest, AssetReferencesAreResolvedByNameEvenInACycle) {
    ContentStore store(project);
    auto* a = store.Load<ProbeAsset>("Chain/A");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->next.Get(), nullptr);
    EXPECT_EQ(a->next->number, 2);
    // Getting the same pointer back after going round shows that a single A exists; a second copy
    // made while resolving B would have another address.
    EXPECT_EQ(a->next->next.Get(), a);
    EXPECT_TRUE(a->afterLoad);
    EXPECT_TRUE(store.Errors().Empty());
}

// Six broken files give six errors, but only two of them yield assets: Dangling and WrongKind have
// a usable type and lose just their reference. The other four never become a ProbeAsset.
TEST_F(ContentStoreTest, BadConfigurationFilesAreReportedOnceWithTheirPointers) {
    content.Write("resources/Bad/Dangling.json",
                  R"({"type": "ProbeAsset", "number": 1, "next": "Bad/Nowhere"})");
    content.Write("resources/Bad/WrongKind.json", R"({"type": "ProbeAsset", "next": "Settings/Intro"})");
    content.Write("resources/Bad/UnknownType.json", R"({"type": "Teapot"})");
    content.Write("resources/Bad/NoType.json", R"({"text": "?"})");
    content.Write("resources/Bad/Invalid.json", R"({"type": )");
    content.Write("resources/Bad/NotAnAsset.json", R"({"type": "Probe"})");
    ContentStore store(project);
    ScopedLogCapture log;
    EXPECT_EQ(store.LoadAll<ProbeAsset>("Bad").size(), 2u) << "assets with a dangling reference still load";
    EXPECT_EQ(store.Load<ProbeAsset>("Bad/Dangling")->next.Get(), nullptr);
    // The keys pair the file with the JSON pointer. The pointer is empty when no single value can
    // be blamed, as for text that does not parse or an object without a type.
    EXPECT_THAT(ErrorKeys(store.Errors(), content.Path()),
                ElementsAre("resources/Bad/Dangling.json|/next", "resources/Bad/Invalid.json|",
                            "resources/Bad/NoType.json|", "resources/Bad/NotAnAsset.json|/type",
                            "resources/Bad/UnknownType.json|/type", "resources/Bad/WrongKind.json|/next"));
    EXPECT_TRUE(store.Errors().Contains("no resource named 'Bad/Nowhere'"));
    EXPECT_TRUE(store.Errors().Contains("the resource 'Settings/Intro' is not a ProbeAsset"));

    // Files that failed give no asset to hand out again, so repeated requests could easily add the
    // same errors twice; the count must stay as it is.
    const std::size_t count = store.Errors().Count();
    store.LoadAll<ProbeAsset>("Bad");
    EXPECT_EQ(store.Errors().Count(), count) << "a broken file is reported once";
}

TEST_F(ContentStoreTest, RegisteredLoaderBuildsRawFilesAndGetsTheirSidecar) {
    ContentStore store(project);
    std::vector<std::string> loadedNames;
    // The extension is registered in capitals and still matches Room.png, so case is ignored. The
    // loader returns a unique_ptr, which passes ownership to the store, and it captures
    // loadedNames by reference, so that vector must live as long as loads are made.
    store.RegisterLoader(".PNG", [&](const ResourceFile& file, ContentErrors&) {
        loadedNames.push_back(file.name);
        auto texture = std::make_unique<FakeTexture>();
        texture->file = file.path;
        texture->sidecar = file.sidecar;
        return texture;
    });
    auto* room = store.Load<FakeTexture>("Art/Room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetResourceName(), "Art/Room");
    EXPECT_EQ(room->file.filename(), "Room.png");
    EXPECT_EQ(room->sidecar.filename(), "Room.png.json");
    auto* door = store.Load<FakeTexture>("Art/Door");
    ASSERT_NE(door, nullptr);
    // A file without a sidecar is still loaded; the loader gets an empty path and has to check for
    // it.
    EXPECT_TRUE(door->sidecar.empty());
    // This third request must not reach the loader, which is why the list below holds two names
    // and not three.
    store.Load<FakeTexture>("Art/Room");
    EXPECT_THAT(loadedNames, ElementsAre("Art/Room", "Art/Door"));
}

TEST_F(ContentStoreTest, TemplateInstancesAreNamedAfterTheRootAndReferToTheirOwnParts) {
    ContentStore store(project);
    Scene* scene = world.CreateScene("Main");
    SceneObject* holder = world.CreateObject("Holder", scene);

    SceneObject* first = store.InstantiateTemplate("Templates/Lamp", scene);
    // Giving a parent instead of a scene places the instance below that object.
    SceneObject* second = store.InstantiateTemplate("Templates/Lamp", nullptr, holder);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetName(), "Lamp");
    EXPECT_EQ(first->GetLayer(), 1);
    EXPECT_EQ(second->GetParent(), holder);
    // The relative reference is resolved once per instance. If it were resolved only in the
    // template, both lamps would point to the same bulb.
    EXPECT_EQ(first->GetComponent<Probe>()->other.Get(), first->GetChild(0));
    EXPECT_EQ(second->GetComponent<Probe>()->other.Get(), second->GetChild(0));
    EXPECT_EQ(first->GetComponent<Probe>()->config->number, 4);
    // Only Bulb carries a Recorder, so each instance adds one Awake and one OnEnable. Start is
    // missing here because it waits for the next frame, which RunFrame supplies below.
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("Bulb.Awake", "Bulb.OnEnable", "Bulb.Awake", "Bulb.OnEnable"))
        << "each instance is awake and enabled when it is returned";
    RunFrame();
    EXPECT_EQ(LifecycleRecorder::Take().front(), "Bulb.Start");
    EXPECT_TRUE(store.Errors().Empty());

    SceneObject* placed = store.InstantiateTemplate("Templates/Lamp", nullptr, holder, Vector3{5, 1, 0});
    EXPECT_FLOAT_EQ(placed->GetTransform().GetPosition().x, 5);
    EXPECT_FLOAT_EQ(placed->GetTransform().GetPosition().y, 1);

    ScopedLogCapture log;
    EXPECT_EQ(store.InstantiateTemplate("Templates/Nothing", scene), nullptr);
    EXPECT_EQ(store.InstantiateTemplate("Settings/Intro", scene), nullptr);
    // Both calls return null, but only the second one gives this warning: Settings/Intro exists
    // and is of another kind, while Templates/Nothing does not exist at all.
    EXPECT_EQ(log.Count(LogLevel::Warning, "is not a template"), 1);
}

}  // namespace
}  // namespace Engine::Testing
