// The project file: the sample's values, the defaults, and every kind of error with its pointer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/ScopedLogCapture.h"
#include "engine/scene/Project.h"
#include "engine/serial/Json.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Project files are read from the sample, from temporary folders and straight from JSON, and the
// resulting Project is checked through its lookups. Loading always gives a Project back: a bad
// value is added to the caller's error list with its JSON pointer, and a default or fallback
// stands in for it. Tests therefore check the error list and the values side by side.
TEST(ProjectTest, SampleProjectReadsEveryField) {
    ContentErrors errors;
    // The path is relative, so the test has to run from the directory that contains tests.
    const Project project = Project::Load("tests/fixtures/engine_sample", errors);
    EXPECT_TRUE(errors.Empty());
    EXPECT_EQ(project.Name(), "Tavo Sample");
    EXPECT_EQ(project.GetReferenceResolution().width, 1920);
    EXPECT_EQ(project.GetReferenceResolution().height, 1080);
    ASSERT_EQ(project.SceneCount(), 2);
    EXPECT_EQ(project.SceneName(1), "Room");
    EXPECT_EQ(project.SceneIndex("Room"), 1);
    EXPECT_EQ(project.SceneIndex("Cellar"), -1);
    // An index past the end gives an empty name instead of failing, while a search for an unknown
    // name gives -1.
    EXPECT_EQ(project.SceneName(2), "");
    // The path is relative to the content folder, not to the working directory.
    EXPECT_EQ(project.ScenePath(0), std::filesystem::path("scenes/Start.json"));
    EXPECT_EQ(project.FirstSceneIndex(), 0);
    EXPECT_EQ(project.LayerIndex("Hotspot"), 8);
    EXPECT_EQ(project.LayerIndex("NavMesh"), 9);
    EXPECT_EQ(project.LayerIndex("Ignore Raycast"), 2);
    EXPECT_EQ(project.LayerIndex("Nowhere"), -1);
    EXPECT_EQ(project.LayerIndex(""), -1) << "unnamed layers are never found";
    EXPECT_EQ(project.LayerName(9), "NavMesh");
    EXPECT_TRUE(project.HasTag("Lamp"));
    EXPECT_THAT(project.SortingLayers(), ElementsAre("Background", "Default", "Foreground"));
    EXPECT_EQ(project.SortingLayerIndex("Foreground"), 2);
    // The inputs are handed over as written; their format belongs to the input module.
    ASSERT_TRUE(project.InputsJson().is_object());
    EXPECT_TRUE(project.InputsJson()["buttons"].contains("Menu"));
}

TEST(ProjectTest, LeftOutFieldsTakeTheDefaults) {
    ScopedLogCapture log;
    ContentErrors errors;
    // FromJson is called directly with an empty object, so no file is needed and every value seen
    // below is a default.
    const Project project = Project::FromJson(Json::object(), "project.json", ".", errors);
    EXPECT_TRUE(errors.Empty());
    EXPECT_EQ(project.SceneCount(), 0);
    EXPECT_EQ(project.FirstSceneIndex(), -1);
    // A project without scenes is worth a warning but is not an error, and its first scene index
    // is -1 rather than 0.
    EXPECT_EQ(log.Count(LogLevel::Warning, "names no scenes"), 1);
    EXPECT_EQ(project.LayerIndex("Default"), 0);
    EXPECT_EQ(project.LayerIndex("TransparentFX"), 1);
    EXPECT_EQ(project.LayerIndex("Water"), 4);
    EXPECT_EQ(project.LayerIndex("UI"), 5);
    // The default layers have gaps: index 3 has no name, yet it still counts, which keeps Water at
    // 4 and UI at 5.
    EXPECT_EQ(project.LayerName(3), "");
    EXPECT_THAT(project.SortingLayers(), ElementsAre("Default"));
    EXPECT_TRUE(project.HasTag("Untagged"));
    EXPECT_TRUE(project.HasTag("MainCamera"));
    EXPECT_TRUE(project.InputsJson().is_null());
}

TEST(ProjectTest, ExplicitListsOverrideLayersAndAlwaysKeepTheDefaultSortingLayer) {
    TempContent content;
    content.Write("scenes/A.json", "{}");
    content.Write("scenes/B.json", "{}");
    // The empty layer name holds index 1 open, so Hotspot is at 2. The sorting layers leave out
    // Default on purpose.
    content.Write("project.json", R"({"scenes": ["A", "B"], "firstScene": "B",
        "layers": ["Base", "", "Hotspot"], "sortingLayers": ["Back", "Front"]})");
    ContentErrors errors;
    const Project project = Project::Load(content.Path(), errors);
    EXPECT_TRUE(errors.Empty());
    EXPECT_EQ(project.FirstSceneIndex(), 1);
    EXPECT_EQ(project.LayerIndex("Default"), -1) << "an explicit list replaces the default names";
    EXPECT_EQ(project.LayerIndex("Hotspot"), 2);
    // A missing Default is put in front, which moves Back to 1 and Front to 2. The sample lists
    // Default itself, and there it keeps the place it was given.
    EXPECT_THAT(project.SortingLayers(), ElementsAre("Default", "Back", "Front"));
}

TEST(ProjectTest, EveryBadValueIsReportedWithItsPointerAndTheRestIsRead) {
    TempContent content;
    content.Write("scenes/Here.json", "{}");
    // Nine faults of different kinds sit in one file: wrong types, a pair that is too short, a
    // repeated layer, a scene without a file, an unknown first scene and an unknown key. Reading
    // must go on after each one for all nine to be reported.
    content.Write("project.json", R"({
        "name": 7,
        "referenceResolution": [1920],
        "scenes": ["Here", 3, "Gone"],
        "layers": ["Default", "Default", 4],
        "tags": "Player",
        "firstScene": "Elsewhere",
        "colour": "blue"
    })");
    ContentErrors errors;
    const Project project = Project::Load(content.Path(), errors);
    EXPECT_THAT(ErrorKeys(errors, content.Path()),
                UnorderedElementsAre("project.json|/name", "project.json|/referenceResolution",
                                     "project.json|/scenes/1", "project.json|/scenes/2",
                                     "project.json|/layers/1", "project.json|/layers/2", "project.json|/tags",
                                     "project.json|/firstScene", "project.json|/colour"));
    EXPECT_TRUE(errors.Contains("the build-list scene 'Gone' has no file"));
    // A bad entry keeps its build index, so the others keep theirs.
    ASSERT_EQ(project.SceneCount(), 3);
    // Gone can still be found by name although its file is missing; only a name that breaks the
    // path rules is blanked out.
    EXPECT_EQ(project.SceneIndex("Gone"), 2);
    // An unknown first scene falls back to index 0.
    EXPECT_EQ(project.FirstSceneIndex(), 0);
    EXPECT_EQ(project.GetReferenceResolution().width, 1920);
}

TEST(ProjectTest, MissingOrBrokenFileIsReportedAndGivesTheDefaults) {
    TempContent content;
    ContentErrors missing;
    Project::Load(content.Path(), missing);
    ASSERT_EQ(missing.Count(), 1u);
    EXPECT_THAT(missing.All()[0].message, ::testing::HasSubstr("missing"));

    content.Write("project.json", R"({"name": "x",)");
    ContentErrors broken;
    const Project project = Project::Load(content.Path(), broken);
    ASSERT_EQ(broken.Count(), 1u);
    // Text that does not parse has no JSON pointer, so the message carries the line number
    // instead.
    EXPECT_EQ(broken.All()[0].pointer, "");
    EXPECT_THAT(broken.All()[0].message, ::testing::HasSubstr("invalid JSON"));
    EXPECT_THAT(broken.All()[0].message, ::testing::HasSubstr("line 1"));
    EXPECT_EQ(project.SceneCount(), 0);
}

}  // namespace
}  // namespace Engine::Testing
