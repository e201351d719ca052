#pragma once
// Runs a command line as a user would and keeps what it printed (stdout and stderr together).

#include <string>

namespace App::Testing {

struct CommandResult {
    int exitCode = -1;
    std::string output;
};

CommandResult RunCommand(const std::string& command);

}  // namespace App::Testing
