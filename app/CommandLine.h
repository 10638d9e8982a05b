// Reads ironstack's command line into AppOptions. The command line is outside input: a value that
// does not fit is refused with a message that names the flag, before the game starts.
#pragma once

#include <optional>

#include "app/AppOptions.h"

namespace app {

struct CommandLineResult {
    // Empty when the run ends here: after --help (exit code 0) or a refused command line.
    std::optional<AppOptions> options;
    int exitCode = 0;
};

// Prints the help or the reason for refusing to the console.
CommandLineResult ParseCommandLine(int argc, char** argv);

}  // namespace app
