// The ironstack executable started in the background, for tests that act on it while it runs
// (a signal, a second copy) and that must not hang when it does. Its output goes to a file; a copy
// still running when the test lets go of it is killed. `environment` holds NAME=value words that
// the run gets on top of the test's own environment, as RunApp takes them (WindowedRunEnvironment).
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/platform/TempFolder.h"

namespace game::testing {

class RunningApp {
public:
    explicit RunningApp(std::vector<std::string> arguments, const std::string& environment = "") {
        arguments.insert(arguments.begin(), IRONSTACK_APP_PATH);
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        // Made before the fork: the child only execs.
        std::vector<std::string> variables = Environment(environment);
        std::vector<char*> envp;
        for (std::string& variable : variables) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        const std::string output = OutputPath().string();
        pid_ = fork();
        if (pid_ == 0) {
            const FILE* file = freopen(output.c_str(), "w", stdout);
            if (!file || dup2(STDOUT_FILENO, STDERR_FILENO) < 0) {
                _exit(127);
            }
            execve(IRONSTACK_APP_PATH, argv.data(), envp.data());
            _exit(127);
        }
    }
    ~RunningApp() {
        if (pid_ > 0 && !exitCode_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    RunningApp(const RunningApp&) = delete;
    RunningApp& operator=(const RunningApp&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    void Signal(int number) const { kill(pid_, number); }

    // The exit code once the run has ended within `seconds` (-1 when a signal ended it); nothing
    // while it still runs.
    std::optional<int> WaitForExit(double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!exitCode_) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            } else if (std::chrono::steady_clock::now() >= deadline) {
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        return exitCode_;
    }

    std::string Output() const { return engine::testing::ReadText(OutputPath()); }

private:
    // The test's environment with the given NAME=value words in place of the variables they name.
    static std::vector<std::string> Environment(const std::string& given) {
        std::vector<std::string> added;
        std::istringstream words(given);
        for (std::string word; words >> word;) {
            added.push_back(word);
        }
        const auto name = [](const std::string& variable) { return variable.substr(0, variable.find('=')); };
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable) {
            const std::string kept = *variable;
            if (std::none_of(added.begin(), added.end(),
                             [&](const std::string& word) { return name(word) == name(kept); })) {
                variables.push_back(kept);
            }
        }
        variables.insert(variables.end(), added.begin(), added.end());
        return variables;
    }

    std::filesystem::path OutputPath() const { return output_.Path() / "output.txt"; }

    engine::testing::TempFolder output_;
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

}  // namespace game::testing
