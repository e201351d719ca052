/*
 * Turns the arguments of tavo-play into a PlayOptions, or into a message and an exit code when the
 * program should stop. Arguments are read from left to right, and the first problem or help
 * request ends the parsing. Options that are not given keep the defaults of PlayOptions, and a
 * repeated option takes its last value.
 */
#include "app/PlayOptions.h"

#include "engine/serial/NumberText.h"

namespace App {
namespace {

constexpr const char* kUsage =
    "Usage: tavo-play [--content DIR] [--scene NAME] [--headless] [--frames N] [--fps F]\n"
    "                 [--screenshot FILE.png] [--replay FILE] [--record FILE] [--window WxH]\n"
    "                 [--safe-area L,T,R,B]\n";

// The missing options tell the caller to exit, and 2 is the exit code for a wrong command line.
ParsedPlayOptions Fail(std::string message) {
    return {std::nullopt, 2, std::move(message) + "\n" + kUsage};
}

// "L,T,R,B": four whole numbers of 0 or more.
std::optional<Engine::SafeAreaInsets> ParseSafeAreaInsets(const std::string& text) {
    int values[4] = {};
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = text.find(',', start);
        // The first three numbers must be followed by a comma and the fourth must not. "1,2,3"
        // therefore fails at the third number and "1,2,3,4,5" at the fourth.
        if ((i < 3) == (comma == std::string::npos))
            return std::nullopt;
        // For "0,44,0,34" the second pass has start 2 and comma 4, so it takes two characters,
        // "44". The last number has no comma and runs to the end of the text.
        const auto value =
            Engine::ParseInt(text.substr(start, comma == std::string::npos ? comma : comma - start));
        if (!value || *value < 0)
            return std::nullopt;
        values[i] = *value;
        start = comma + 1;
    }
    return Engine::SafeAreaInsets{values[0], values[1], values[2], values[3]};
}

}  // namespace

ParsedPlayOptions ParsePlayOptions(const std::vector<std::string>& args) {
    PlayOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop does not
        // read it as an option. It returns false and leaves the target untouched when the option
        // is the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string text;
        // Help counts only once it is reached: a wrong option before it has already returned an
        // error.
        if (arg == "--help" || arg == "-h")
            return {std::nullopt, 0, kUsage};
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--content") {
            if (!value(options.contentDir))
                return Fail("--content needs a folder");
        } else if (arg == "--scene") {
            if (!value(options.scene))
                return Fail("--scene needs a scene name");
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot))
                return Fail("--screenshot needs a file name");
        } else if (arg == "--replay") {
            if (!value(options.replay))
                return Fail("--replay needs a file name");
        } else if (arg == "--record") {
            if (!value(options.record))
                return Fail("--record needs a file name");
        } else if (arg == "--frames") {
            if (!value(text))
                return Fail("--frames needs a number");
            auto frames = Engine::ParseInt(text);
            if (!frames || *frames < 0)
                return Fail("--frames needs a whole number of 0 or more, not '" + text + "'");
            options.frames = *frames;
        } else if (arg == "--fps") {
            if (!value(text))
                return Fail("--fps needs a number");
            auto fps = Engine::ParseDouble(text);
            // Accepts rates above 0 and up to 1000. Written as a negated range so that NaN, which
            // fails both comparisons, is refused too; the frame time is later computed as 1 / fps.
            if (!fps || !(*fps > 0 && *fps <= 1000))
                return Fail("--fps needs a number above 0, not '" + text + "'");
            options.fps = *fps;
        } else if (arg == "--window") {
            if (!value(text))
                return Fail("--window needs a size such as 1280x720");
            const auto x = text.find('x');
            // For "1280x720" the x is at index 4, giving "1280" and "720". Without an x both sides
            // stay empty and the size is refused below.
            auto w = x == std::string::npos ? std::nullopt : Engine::ParseInt(text.substr(0, x));
            auto h = x == std::string::npos ? std::nullopt : Engine::ParseInt(text.substr(x + 1));
            // Each side must be at least 64 pixels.
            if (!w || !h || *w < 64 || *h < 64)
                return Fail("--window needs a size such as 1280x720, not '" + text + "'");
            options.windowWidth = *w;
            options.windowHeight = *h;
        } else if (arg == "--safe-area") {
            if (!value(text))
                return Fail("--safe-area needs four pixel counts such as 0,44,0,34");
            const auto insets = ParseSafeAreaInsets(text);
            if (!insets)
                return Fail(
                    "--safe-area needs four whole numbers of 0 or more (left,top,right,bottom), not '" +
                    text + "'");
            options.safeArea = *insets;
        } else {
            return Fail("Unknown option '" + arg + "'");
        }
    }
    return {options, 0, {}};
}

}  // namespace App
