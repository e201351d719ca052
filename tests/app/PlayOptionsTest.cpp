/*
 * Hands argument lists straight to ParsePlayOptions without starting the player, and checks either
 * the parsed values or the refusal.
 */
#include <gtest/gtest.h>

#include "app/PlayOptions.h"

using App::ParsePlayOptions;

TEST(PlayOptions, ReadsEveryOption) {
    const auto parsed = ParsePlayOptions({"--headless", "--content", "c", "--scene", "Room", "--frames", "10",
                                          "--fps", "30", "--screenshot", "s.png", "--replay", "r.txt",
                                          "--window", "800x600", "--safe-area", "0,44,0,34"});
    // This must stop the test on failure, because the next line dereferences options, which a
    // refused command line leaves empty.
    ASSERT_TRUE(parsed.options);
    const auto& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.contentDir, "c");
    EXPECT_EQ(o.scene, "Room");
    EXPECT_EQ(o.frames, 10);
    EXPECT_DOUBLE_EQ(o.fps, 30);
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.replay, "r.txt");
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    // The four insets keep their command-line order: "0,44,0,34" gives {0, 44, 0, 34}.
    EXPECT_EQ(o.safeArea, (Engine::SafeAreaInsets{0, 44, 0, 34}));
}

TEST(PlayOptions, RejectsBadValuesWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Each row pairs arguments with text the message must contain, usually the option at fault.
    // The safe-area rows cover a missing value, three and five parts, a negative part, letters and
    // an empty part.
    const Case cases[] = {
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--fps", "0"}, "--fps"},
        {{"--window", "big"}, "--window"},
        {{"--content"}, "--content"},
        {{"--jump"}, "Unknown option"},
        {{"--safe-area"}, "--safe-area"},
        {{"--safe-area", "1,2,3"}, "--safe-area"},
        {{"--safe-area", "1,2,3,4,5"}, "--safe-area"},
        {{"--safe-area", "0,-1,0,0"}, "--safe-area"},
        {{"--safe-area", "a,b,c,d"}, "--safe-area"},
        {{"--safe-area", "1,,3,4"}, "--safe-area"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParsePlayOptions(c.args);
        EXPECT_FALSE(parsed.options) << c.args[0];
        // A refusal carries exit code 2 as well as empty options.
        EXPECT_EQ(parsed.exitCode, 2);
        EXPECT_NE(parsed.message.find(c.message), std::string::npos) << parsed.message;
    }
}
