/*
 * Checks which links may be handed over for opening: a table of accepted and refused URLs goes
 * through the predicate, then one refused URL goes through the opening call itself, which must
 * return false and log one warning that contains it.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "backends/sdl/UrlOpener.h"
#include "engine/log/ScopedLogCapture.h"

using Engine::IsOpenableUrl;

TEST(UrlOpener, OnlyWebAndMailLinksAreOpenable) {
    struct Case {
        std::string_view url;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.org/help", true},
        {"HTTP://example.org", true},
        {"mailto:someone@example.org", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"steam://run/1", false},
        {"/usr/bin/xterm", false},
        {"", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"httpsx://example.org", false},
    };
    for (const Case& c : cases) {
        // The URL is streamed so that a failing row names itself, since all rows share this one
        // check.
        EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
    }
}

TEST(UrlOpener, RefusedUrlIsLoggedAndNotOpened) {
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(Engine::OpenUrl("file:///etc/passwd"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "file:///etc/passwd"), 1);
}
