/*
 * Sends each line to the console, unless silenced, and then to the registered listeners in the
 * order they were added. LogCapture is one such listener, registered for exactly its own lifetime.
 */
#include "engine/core/Log.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    bool consoleEnabled = true;
};

// Built on first use, so logging from another file's static initializer finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (state.consoleEnabled) {
        switch (level) {
            case LogLevel::Info: spdlog::info("{}", message); break;
            case LogLevel::Warning: spdlog::warn("{}", message); break;
            case LogLevel::Error: spdlog::error("{}", message); break;
        }
    }
    // A listener may remove itself while being told; walk a copy.
    const auto listeners = state.listeners;
    // Because of the copy, a listener removed during this walk still hears the present line, and
    // one added during it hears only later lines.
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

void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

// The callback holds this, which is why a capture cannot be copied and must unregister on
// destruction. lines_ is declared before listenerId_, so it exists before the first line can
// arrive.
LogCapture::LogCapture()
    : listenerId_(Log::AddListener([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Log::RemoveListener(listenerId_); }

bool LogCapture::Contains(std::string_view fragment) const {
    return std::ranges::any_of(lines_, [&](const Line& line) { return line.text.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::ranges::any_of(lines_, [&](const Line& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

}  // namespace engine
