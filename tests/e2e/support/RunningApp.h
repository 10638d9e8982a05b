// The ironstack executable started in the background, for tests that act on it while it runs
// (a signal, a second copy) and that must not hang when it does. Its output goes to a file; a copy
// still running when the test lets go of it is killed.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/platform/TempFolder.h"

namespace game::testing {

class RunningApp {
public:
    explicit RunningApp(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), IRONSTACK_APP_PATH);
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        const std::string output = OutputPath().string();
        pid_ = fork();
        if (pid_ == 0) {
            const FILE* file = freopen(output.c_str(), "w", stdout);
            if (!file || dup2(STDOUT_FILENO, STDERR_FILENO) < 0) {
                _exit(127);
            }
            execv(IRONSTACK_APP_PATH, argv.data());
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
    std::filesystem::path OutputPath() const { return output_.Path() / "output.txt"; }

    engine::testing::TempFolder output_;
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

}  // namespace game::testing
