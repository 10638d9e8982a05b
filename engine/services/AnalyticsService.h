// The analytics service: reports of games started and finished. Reports are fire-and-forget; a
// report that cannot be sent is dropped with a warning, never retried into the game's frame.
#pragma once

#include <string_view>

namespace engine {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void GameStarted(std::string_view level) = 0;
    virtual void GameFinished(bool completed, int score, std::string_view level) = 0;
};

}  // namespace engine
