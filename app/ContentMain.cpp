// tavo-content: checks a content folder and reports every error at once, and the warnings apart.
#include <cstdio>
#include <string>

#include "app/ContentCheck.h"
#include "engine/log/Log.h"

namespace {

constexpr const char* kUsage = "Usage: tavo-content check DIR\n";

std::string CountText(std::size_t count, const char* what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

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
    for (const auto& warning : errors.Warnings())
        std::printf("warning: %s\n", warning.ToString().c_str());
    const std::string folder = Engine::PrintableText(argv[2]);
    const std::string warnings =
        errors.Warnings().empty() ? std::string() : ", " + CountText(errors.Warnings().size(), "warning");
    // Warnings alone do not fail the check: the game runs such content.
    if (errors.Empty()) {
        std::printf("%s: no errors%s\n", folder.c_str(), warnings.c_str());
        return 0;
    }
    std::printf("%s: %s%s\n", folder.c_str(), CountText(errors.Count(), "error").c_str(), warnings.c_str());
    return 1;
}
