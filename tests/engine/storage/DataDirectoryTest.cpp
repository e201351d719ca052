/*
 * Checks where a game's data folder lies, how it is created, and how game and file names become
 * parts of a path. The override wins over TAVO_DATA_DIR, which wins over XDG_DATA_HOME, and HOME
 * comes last. The override and the environment belong to the whole process, so the tests put both
 * back for those that follow.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>
#include <optional>

#include "engine/storage/DataDirectory.h"
#include "engine/storage/TextFile.h"
#include "tests/engine/storage/TempFolder.h"

using namespace Engine;

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnvironment {
public:
    void Set(const char* name, const char* value) {
        // Only the first Set of a name records the old value. XDG_DATA_HOME is set three times
        // below, and a later call would otherwise save the test's own value as the one to restore.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            // An empty optional means the variable did not exist, which differs from an empty
            // value: the destructor then removes it. The text is copied because setenv may
            // invalidate what getenv returned.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Runs as well when a failed ASSERT leaves the test early.
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace

TEST(DataDirectory, FollowsThePriorityOfOverrideVariableXdgAndHome) {
    ScopedEnvironment environment;
    environment.Set("TAVO_DATA_DIR", nullptr);
    environment.Set("XDG_DATA_HOME", nullptr);
    environment.Set("HOME", "/home/player");
    EXPECT_EQ(ResolveDataDirectory("Detective/2").path, "/home/player/.local/share/Detective_2");

    // A relative XDG_DATA_HOME is skipped, so the result still comes from HOME.
    environment.Set("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(ResolveDataDirectory("Detective").path, "/home/player/.local/share/Detective");

    environment.Set("XDG_DATA_HOME", "/data");
    EXPECT_EQ(ResolveDataDirectory("Detective").path, "/data/Detective");

    // The variable and the override name the folder itself, so no game name is added to them.
    environment.Set("TAVO_DATA_DIR", "/ci/saves");
    EXPECT_EQ(ResolveDataDirectory("Detective").path, "/ci/saves");

    SetDataDirectoryOverride("/test/here");
    EXPECT_EQ(ResolveDataDirectory("Detective").path, "/test/here");
    SetDataDirectoryOverride(std::nullopt);
    EXPECT_EQ(ResolveDataDirectory("Detective").path, "/ci/saves");
}

TEST(DataDirectory, IsCreatedOnFirstUseAndFailureIsReported) {
    TempFolder folder;
    // Neither "a" nor "b" exists yet, so both levels have to be created.
    SetDataDirectoryOverride(folder / "a" / "b");
    const DataDirectoryResult created = EnsureDataDirectory("Game");
    ASSERT_TRUE(created) << created.error;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a" / "b"));
    EXPECT_TRUE(EnsureDataDirectory("Game"));  // already there

    // A plain file where the folder should be makes creation fail whatever rights the test runs
    // with.
    ASSERT_TRUE(WriteTextFileAtomic(folder / "file", "x"));
    SetDataDirectoryOverride(folder / "file");
    const DataDirectoryResult blocked = EnsureDataDirectory("Game");
    EXPECT_FALSE(blocked);
    EXPECT_NE(blocked.error.find((folder / "file").string()), std::string::npos) << blocked.error;
    SetDataDirectoryOverride(std::nullopt);
}

TEST(DataDirectory, GameNamesBecomeOneSafeFolderName) {
    // Each separator or control character becomes one underscore, while outer spaces are trimmed.
    // Names that are empty or mean a folder itself, "." and "..", become "Tavo".
    const std::pair<std::string, std::string> cases[] = {
        {"My Game", "My Game"}, {"../evil", ".._evil"}, {"..", "Tavo"},      {".", "Tavo"},
        {"", "Tavo"},           {"  x  ", "x"},         {"a/b\\c", "a_b_c"}, {"tab\tname\n", "tab_name_"},
        {"探偵", "探偵"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(SanitiseGameName(name), expected) << name;
    }
    std::string longName;
    for (int i = 0; i < 100; ++i) {
        longName += "探";  // three bytes each
    }
    // 100 characters make 300 bytes, cut to 255, the usual Linux limit for one name. That is
    // exactly 85 characters, so none is split.
    const std::string cut = SanitiseGameName(longName);
    EXPECT_EQ(cut.size(), 255u);
    EXPECT_EQ(cut, longName.substr(0, 255));
}

TEST(DataDirectory, JoinFileNameNeverLeavesTheFolder) {
    EXPECT_EQ(JoinFileName("/data/Game", "Tavo_save_1.savj"),
              std::filesystem::path("/data/Game/Tavo_save_1.savj"));
    EXPECT_EQ(JoinFileName("/data/Game", "..hidden"), std::filesystem::path("/data/Game/..hidden"));
    // The explicit length keeps the null byte in the last name; without it the string would end at
    // "a", a valid name.
    for (const std::string& bad :
         std::vector<std::string>{"", ".", "..", "../x", "/etc/passwd", "a/b", std::string("a\0b", 3)}) {
        EXPECT_FALSE(JoinFileName("/data/Game", bad)) << bad;
    }
}
