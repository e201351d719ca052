// tavo-content: checks a content folder and reports every error at once.
#include <cstdio>
#include <string>

#include "app/ContentCheck.h"
#include "engine/log/Log.h"

namespace {

constexpr const char* kUsage = "Usage: tavo-content check DIR\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "check") {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Errors are printed once, below, as a list; the log would repeat each of them.
    Engine::Log::ClearSinks();
    const Engine::ContentErrors errors = App::CheckContentFolder(argv[2]);
    for (const auto& error : errors.All())
        std::printf("%s\n", error.ToString().c_str());
    if (errors.Empty()) {
        std::printf("%s: no errors\n", argv[2]);
        return 0;
    }
    std::printf("%s: %zu error%s\n", argv[2], errors.Count(), errors.Count() == 1 ? "" : "s");
    return 1;
}
