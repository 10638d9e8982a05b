// Analytics kept on the machine: each report is appended to one file as one JSON object per line,
//   {"event":"game_started","level":"3","time":"2024-05-01T09:30:00.125Z"}
//   {"event":"game_finished","completed":true,"score":0,"level":"3","time":"..."}
// with "time" the wall-clock moment in UTC. Appending never rewrites what is already there.
#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/services/AnalyticsService.h"

namespace engine {

class JsonLinesAnalytics : public AnalyticsService {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";

    // Reports go to FileName in the folder, which is created on the first report if missing.
    explicit JsonLinesAnalytics(std::filesystem::path folder);

    void GameStarted(std::string_view level) override;
    void GameFinished(bool completed, int score, std::string_view level) override;

    const std::filesystem::path& FilePath() const { return file_; }

private:
    void Append(nlohmann::json report);

    std::filesystem::path file_;
};

}  // namespace engine
