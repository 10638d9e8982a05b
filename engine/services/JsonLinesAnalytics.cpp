#include "engine/services/JsonLinesAnalytics.h"

#include <fmt/chrono.h>

#include <chrono>
#include <fstream>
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
bool EndsWithNewline(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream || stream.tellg() <= 0) {
        return true;
    }
    stream.seekg(-1, std::ios::end);
    char last = '\n';
    stream.get(last);
    return last == '\n';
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
    if (!EndsWithNewline(file_)) {
        line.insert(line.begin(), '\n');
    }
    // One write of the whole line in append mode, so that the line lands in one piece.
    std::ofstream stream(file_, std::ios::binary | std::ios::app);
    stream.write(line.data(), static_cast<std::streamsize>(line.size()));
    stream.close();
    if (!stream) {
        Log::Warning("{}: analytics report dropped, the file cannot be written", file_.string());
    }
}

}  // namespace engine
