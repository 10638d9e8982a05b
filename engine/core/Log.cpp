#include "engine/core/Log.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct LogState {
    LogState() {
        // The console line carries its own tag; spdlog adds neither a time nor a level of its own.
        spdlog::set_pattern("%v");
    }

    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    bool consoleEnabled = true;
    // spdlog's console is standard output.
    bool consoleIsTerminal = isatty(STDOUT_FILENO) != 0;
};

// Built on first use, so logging from another file's static initializer finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

struct Tag {
    std::string_view text;
    std::string_view colour;
};

Tag TagOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return {"[INFO]", "\x1b[1;34m"};
        case LogLevel::Warning:
            return {"[WARNING]", "\x1b[1;33m"};
        case LogLevel::Error:
            break;
    }
    return {"[ERROR]", "\x1b[1;31m"};
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (state.consoleEnabled) {
        const std::string line = ConsoleLine(level, message, state.consoleIsTerminal);
        switch (level) {
            case LogLevel::Info:
                spdlog::info("{}", line);
                break;
            case LogLevel::Warning:
                spdlog::warn("{}", line);
                break;
            case LogLevel::Error:
                spdlog::error("{}", line);
                break;
        }
    }
    // A listener may remove itself while being told; walk a copy.
    const auto listeners = state.listeners;
    for (const auto& [id, listener] : listeners) {
        listener(level, message);
    }
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    // Ids count up and are not handed out again, so removing a stale id does nothing.
    const int id = state.nextId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    auto& listeners = State().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}

std::string Log::ConsoleLine(LogLevel level, std::string_view message, bool colour) {
    const Tag tag = TagOf(level);
    if (colour) {
        return fmt::format("{}{}\x1b[0m {}", tag.colour, tag.text, message);
    }
    return fmt::format("{} {}", tag.text, message);
}

// The callback holds this, which is why a capture cannot be copied and must unregister on
// destruction. lines_ is declared before listenerId_, so it exists before the first line can
// arrive.
LogCapture::LogCapture()
    : listenerId_(Log::AddListener([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
    Log::RemoveListener(listenerId_);
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::ranges::any_of(
        lines_, [&](const Line& line) { return line.text.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::ranges::any_of(lines_, [&](const Line& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

}  // namespace engine
