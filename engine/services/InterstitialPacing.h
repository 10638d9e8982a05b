// The advertising service's own display conditions for interstitials, as a publisher's SDK keeps
// them whatever the game asks: none before the player has reached a given level, and a least time
// between two. The time is the advert service's clock: real (unscaled) seconds, which a headless
// run steps by its fixed frame, so that a game that pauses for a window still counts the wait.
#pragma once

#include <optional>

namespace engine {

struct InterstitialRules {
    // Levels count from 1; interstitials begin with this one.
    int firstLevel = 3;
    // From the start of one interstitial to the start of the next.
    double secondsBetween = 45.0;
};

class InterstitialPacing {
public:
    explicit InterstitialPacing(InterstitialRules rules = {}) : rules_(rules) {}

    // The level the player is on now, counted from 1.
    void LevelReached(int level) { level_ = level; }
    void Advance(double seconds);
    bool MayShow() const;
    // An interstitial has begun to show: the wait for the next one starts.
    void Shown() { sinceLast_ = 0.0; }

private:
    InterstitialRules rules_;
    int level_ = 0;
    // None until the first interstitial of the run.
    std::optional<double> sinceLast_;
};

}  // namespace engine
