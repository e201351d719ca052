// Names that become paths stay inside the content folder, and files beyond the size cap are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/ScopedLogCapture.h"
#include "engine/scene/ContentLimits.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace Engine::Testing {
namespace {

// Each test but the last writes a throwaway content folder, loads it with Project::Load and looks
// at what was refused. Where loading matters too, the project goes into a ContentStore, and the
// store with the fixture's world into a SceneManager. Errors are kept apart by stage: the list
// passed to Project::Load, the store's own list and the manager's own list, so a test must ask the
// right one. The last test skips the files and calls ContentNameProblem directly.
class ContentPathRuleTest : public SceneTest {};

// The content folder is game, one level below the temporary folder, so "../../outside" taken from
// game/scenes would reach a file that really exists. The refusal therefore cannot be mistaken for
// a missing file.
TEST_F(ContentPathRuleTest, BuildListNamesOutsideTheContentFolderAreErrorsAndNeverLoad) {
    TempContent content;
    content.Write("outside.json", R"({"objects": [{"name": "Stolen"}]})");
    content.Write("game/scenes/Hall.json", R"({"objects": []})");
    content.Write("game/scenes/Chapter1/Attic.json", R"({"objects": []})");
    const std::filesystem::path game = content.Path() / "game";
    std::filesystem::create_symlink(content.Path() / "outside.json", game / "scenes" / "Linked.json");
    // Inside the raw string, a\\b is a JSON escape for a name with a single backslash. Entries 0
    // and 3 are the only good ones.
    content.Write("game/project.json",
                  R"({"scenes": ["Hall", "../../outside", "/etc/passwd", "Chapter1/Attic",
        "a\\b", "./Hall", "Chapter1//Attic", "Linked"]})");
    ContentErrors errors;
    ScopedLogCapture quiet;
    const Project project = Project::Load(game, errors);
    // The texts stand in build-list order and are matched as substrings, so the file path before
    // them and any detail after them may change freely.
    const char* expected[] = {
        "/scenes/1: the build-list scene '../../outside' cannot be used: the name holds \"..\"",
        "/scenes/2: the build-list scene '/etc/passwd' cannot be used: the name is an absolute path",
        "/scenes/4: the build-list scene 'a\\b' cannot be used: the name holds a backslash",
        "/scenes/5: the build-list scene './Hall' cannot be used",
        "/scenes/6: the build-list scene 'Chapter1//Attic' cannot be used",
        "/scenes/7: the build-list scene 'Linked' is a link to a file outside the content folder",
    };
    // This has to be an ASSERT: the loop below indexes expected by the error count, and a surplus
    // error would read past the array.
    ASSERT_EQ(errors.Count(), std::size(expected));
    for (std::size_t i = 0; i < errors.Count(); ++i) {
        EXPECT_NE(errors.All()[i].ToString().find(expected[i]), std::string::npos)
            << errors.All()[i].ToString();
        EXPECT_NE(errors.All()[i].file.find("project.json"), std::string::npos);
    }
    // Every entry keeps its build index; the refused ones name no scene and cannot be loaded.
    ASSERT_EQ(project.SceneCount(), 8);
    EXPECT_EQ(project.SceneName(3), "Chapter1/Attic");
    for (const int refused : {1, 2, 4, 5, 6, 7}) {
        EXPECT_EQ(project.SceneName(refused), "") << refused;
        EXPECT_TRUE(project.ScenePath(refused).empty()) << refused;
    }
    ContentStore store(project);
    SceneManager scenes(store, world);
    EXPECT_FALSE(scenes.LoadScene(1));
    // Asking by the raw name must fail as well as asking by index 1, or the refusal in the build
    // list could be bypassed.
    EXPECT_FALSE(scenes.LoadScene("../../outside"));
    EXPECT_TRUE(scenes.LoadScene("Chapter1/Attic"));
}

// Two links are set up that differ only in their target: Secret leads out of the content folder,
// Alias leads to Kept inside it. A link is thus judged by where it ends, not refused for being a
// link.
TEST_F(ContentPathRuleTest, ResourceLinksOutOfTheFolderAreReportedAndNotListed) {
    TempContent content;
    content.Write("secret.json", R"({"type": "ProbeAsset"})");
    content.Write("game/project.json", R"({"scenes": []})");
    content.Write("game/resources/Kept.json", R"({"type": "ProbeAsset"})");
    const std::filesystem::path resources = content.Path() / "game" / "resources";
    std::filesystem::create_symlink(content.Path() / "secret.json", resources / "Secret.json");
    std::filesystem::create_symlink(resources / "Kept.json", resources / "Alias.json");  // inside: fine
    ContentErrors errors;
    ScopedLogCapture quiet;
    const Project project = Project::Load(content.Path() / "game", errors);
    ContentStore store(project);
    EXPECT_FALSE(store.Exists("Secret"));
    EXPECT_TRUE(store.Exists("Alias"));
    // The error is found in the store's list rather than in the one given to Project::Load, and a
    // count of one shows that Alias raised nothing.
    ASSERT_EQ(store.Errors().Count(), 1u);
    EXPECT_NE(store.Errors().All()[0].ToString().find("Secret.json:: the file is a link to a file outside"),
              std::string::npos)
        << store.Errors().All()[0].ToString();
}

TEST_F(ContentPathRuleTest, ContentFilesBeyondTheSizeCapAreRefusedUnread) {
    TempContent content;
    content.Write("game/project.json", R"({"scenes": ["Huge"]})");
    // Both files are first created empty because resize_file only works on a file that exists.
    content.Write("game/scenes/Huge.json", "");
    content.Write("game/resources/Huge.json", "");
    for (const char* file : {"game/scenes/Huge.json", "game/resources/Huge.json"})
        std::filesystem::resize_file(content.Path() / file,
                                     kMaxContentFileBytes + 1);  // sparse: no disk used
    ContentErrors errors;
    ScopedLogCapture quiet;
    const Project project = Project::Load(content.Path() / "game", errors);
    ContentStore store(project);
    EXPECT_EQ(store.Load<ProbeAsset>("Huge"), nullptr);
    SceneManager scenes(store, world);
    EXPECT_FALSE(scenes.LoadScene("Huge"));
    // The sizes are written out instead of built from kMaxContentFileBytes: 64 * 1024 * 1024 =
    // 67108864, plus the one extra byte. Changing the cap means changing this text too.
    const std::string expected = "the file is 67108865 bytes; content files may hold at most 67108864";
    EXPECT_TRUE(store.Errors().Contains(expected));
    EXPECT_TRUE(store.Errors().Contains("resources/Huge.json"));
    // The scene's refusal lands in the manager's list and the resource's in the store's, although
    // both files break the same rule.
    EXPECT_TRUE(scenes.Errors().Contains("scenes/Huge.json"));
}

TEST_F(ContentPathRuleTest, NumbersBeyondTheirRangeAreErrorsNotWrappedValues) {
    TempContent content;
    content.Write("project.json", R"({"scenes": ["Hall"], "referenceResolution": [4294969216, 1080]})");
    content.Write("scenes/Hall.json", R"({"objects": [
        {"name": "Lamp", "components": [{"type": "Probe", "other": {"id": 9223372036854775808}}]}]})");
    ContentErrors errors;
    ScopedLogCapture quiet;
    const Project project = Project::Load(content.Path(), errors);
    // 4294969216 cut to 32 bits is 1920, which is also the default width. The width alone cannot
    // tell a wrapped value from a rejected one, so the error count below is what proves the
    // rejection.
    EXPECT_EQ(project.GetReferenceResolution().width, 1920) << "2^32 + 1920 must not wrap to 1920 unreported";
    ASSERT_EQ(errors.Count(), 1u);
    EXPECT_EQ(errors.All()[0].pointer, "/referenceResolution");
    ContentStore store(project);
    bool asked = false;
    // The resolver is a trap: it records that it was called and finds nothing. It is installed
    // before the scene loads, so a lookup made during loading would be seen.
    store.SetConstantIdResolver([&asked](std::int64_t, Scene&) -> SceneObject* {
        asked = true;
        return nullptr;
    });
    SceneManager scenes(store, world);
    // One bad reference does not stop the scene: the load still succeeds and the number is
    // reported at its pointer. The ID is 2^63, one more than a signed 64-bit integer holds;
    // wrapped, it would become -2^63.
    ASSERT_TRUE(scenes.LoadScene("Hall"));
    scenes.ProcessPendingLoads();
    EXPECT_FALSE(asked) << "an ID beyond 64 bits is never looked up as a wrapped negative one";
    EXPECT_TRUE(
        quiet.Contains("scenes/Hall.json:/objects/0/components/0/other/id: the number "
                       "9223372036854775808 is out of range"));
}

TEST(ContentNameRule, AcceptsFoldersAndRefusesEveryWayOut) {
    // "..x" and "x.." are allowed because only a whole path element equal to ".." climbs out; dots
    // within a longer name are harmless.
    for (const char* good : {"Hall", "Chapter1/Attic", "日本/屋敷", "a.b", "..x", "x.."})
        EXPECT_EQ(ContentNameProblem(good), "") << good;
    for (const char* bad :
         {"", "/abs", "../up", "a/../b", "a/..", ".", "a/./b", "a//b", "a/", "C:x", "a\\b", "a\tb"})
        EXPECT_NE(ContentNameProblem(bad), "") << bad;
    // The length is given explicitly because a plain C string would end at the NUL and test just
    // "a".
    EXPECT_NE(ContentNameProblem(std::string_view("a\0b", 3)), "");
}

}  // namespace
}  // namespace Engine::Testing
