// The engine log. Lines go to the console through spdlog, each as "[INFO] message" (or [WARNING],
// [ERROR]); tests and the developer overlay can listen to every line that is written, as it was
// written, without the tag.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Console output can be silenced (benchmarks, noisy tests); listeners still hear every line.
    static void SetConsoleEnabled(bool enabled);

    // The line as the console shows it. `colour` paints the tag with ANSI codes, which only a
    // terminal reads: piped or redirected output stays plain text.
    static std::string ConsoleLine(LogLevel level, std::string_view message, bool colour);
};

// Records every log line while it lives; for tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;

private:
    std::vector<Line> lines_;
    int listenerId_;
};

}  // namespace engine
