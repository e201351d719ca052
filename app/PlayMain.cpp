// tavo-play: plays a content folder, in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/PlayOptions.h"
#include "app/PlayRun.h"
#include "engine/log/Log.h"

// Turns the arguments after the program name into options and returns the result of Play as the
// exit code. Without options it prints the parser's message, to stdout for code 0 (help) and
// otherwise to stderr.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const App::ParsedPlayOptions parsed = App::ParsePlayOptions(args);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    return App::Play(*parsed.options);
}
