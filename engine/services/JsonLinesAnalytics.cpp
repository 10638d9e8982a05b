#include "engine/services/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string UtcNow() {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    const auto seconds = time_point_cast<std::chrono::seconds>(now);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", seconds, (now - seconds).count());
}

// A run killed in the middle of a report can leave a line without its end; the next report must
// not be glued onto it, or both lines are lost to a reader.
bool EndsWithNewline(int fd, off_t size) {
    char last = '\n';
    return size <= 0 || ::pread(fd, &last, 1, size - 1) != 1 || last == '\n';
}

// Empty on success, else the reason.
std::string AppendLine(const std::filesystem::path& file, std::string line) {
    // Not blocking: a FIFO in the file's place would hold the game until a reader came.
    const int fd =
        ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        return std::generic_category().message(errno);
    }
    std::string failure;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        failure = std::generic_category().message(errno);
    } else if (!S_ISREG(info.st_mode)) {
        failure = "it is not a regular file";
    } else {
        if (!EndsWithNewline(fd, info.st_size)) {
            line.insert(line.begin(), '\n');
        }
        // One write of the whole line in append mode, so that the line lands in one piece.
        const ssize_t written = ::write(fd, line.data(), line.size());
        if (written < 0) {
            failure = std::generic_category().message(errno);
        } else if (static_cast<std::size_t>(written) != line.size()) {
            failure = "the disk took only part of it";
        }
    }
    if (::close(fd) != 0 && failure.empty()) {
        failure = std::generic_category().message(errno);
    }
    return failure;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path folder) : file_(std::move(folder) / FileName) {}

void JsonLinesAnalytics::GameStarted(std::string_view level) {
    Append({{"event", "game_started"}, {"level", level}});
}

void JsonLinesAnalytics::GameFinished(bool completed, int score, std::string_view level) {
    Append({{"event", "game_finished"}, {"completed", completed}, {"score", score}, {"level", level}});
}

void JsonLinesAnalytics::Append(nlohmann::json report) {
    report["time"] = UtcNow();
    // A level text that is not UTF-8 must still give a valid line rather than throw.
    std::string line = report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line += '\n';

    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    if (error) {
        Log::Warning("{}: analytics report dropped, the folder cannot be created: {}", file_.string(),
                     error.message());
        return;
    }
    if (const std::string failure = AppendLine(file_, std::move(line)); !failure.empty()) {
        Log::Warning("{}: analytics report dropped: {}", file_.string(), failure);
    }
}

}  // namespace engine
