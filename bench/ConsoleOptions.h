// How a benchmark's own console reporter prints, as --benchmark_color asks: colour codes when it
// says true, none when it says false, and by default only on a terminal. The library sets up only
// its own reporter from the flag, and colour codes piped into a file run into the figure lines.
// Read before benchmark::Initialize, which takes the flag out of the arguments.
#pragma once

#include <benchmark/benchmark.h>

#include <string_view>

#include <unistd.h>

namespace bench {

inline benchmark::ConsoleReporter::OutputOptions ConsoleOptions(int argc, char** argv) {
    bool colour = isatty(STDOUT_FILENO) != 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        constexpr std::string_view Flag = "--benchmark_color=";
        if (argument.starts_with(Flag)) {
            const std::string_view value = argument.substr(Flag.size());
            if (value == "true" || value == "yes" || value == "1") {
                colour = true;
            } else if (value == "false" || value == "no" || value == "0") {
                colour = false;
            }
        }
    }
    return colour ? benchmark::ConsoleReporter::OO_ColorTabular : benchmark::ConsoleReporter::OO_Tabular;
}

}  // namespace bench
