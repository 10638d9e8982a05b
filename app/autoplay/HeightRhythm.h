// The up and down of something that moves in a loop (a lifting wall), learnt by watching it as a
// player does: the heights seen over time, the length of the loop once it has been seen to repeat,
// and from those the height it will have a little later.
#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace app {

class HeightRhythm {
public:
    // Sightings come in time order, a frame or a few apart; gaps (while the bot looks elsewhere)
    // are allowed.
    void See(double time, float height);

    // The height at `time`, at or after the last sighting: the height seen whole loops earlier.
    // Until the loop has been seen to repeat, the lowest height seen so far: the worst case for
    // what has to pass under it.
    float HeightAt(double time) const;
    float LastHeight() const { return seen_.empty() ? 0.0f : seen_.back().second; }

private:
    // The height seen at `time` from the sightings either side of it; none across a gap.
    std::optional<float> SeenAt(double time) const;
    // Finds the shortest shift in time at which the sightings repeat themselves, keeping a loop
    // learnt before while it still holds.
    void LearnPeriod();

    std::deque<std::pair<double, float>> seen_;
    std::optional<double> period_;
    double learntAt_ = 0.0;
};

}  // namespace app
