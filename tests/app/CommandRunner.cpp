/*
 * Runs a command through the shell with popen, gathers its output to the end, then takes the exit
 * code from pclose.
 */
#include "tests/app/CommandRunner.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace App::Testing {

CommandResult RunCommand(const std::string& command) {
    CommandResult run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        run.output += buffer.data();
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit status and gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace App::Testing
