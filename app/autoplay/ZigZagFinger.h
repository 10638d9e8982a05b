// The careless player's finger: it sweeps from one side of the screen to the other and back, each
// sweep to a spot and at a pace of its own, without a glance at the course. A seed makes the
// sweeps repeatable.
#pragma once

#include <cstdint>
#include <random>

namespace app {

class ZigZagFinger {
public:
    explicit ZigZagFinger(uint64_t seed) : random_(seed) {}

    // Where across the screen the finger is at game time `seconds`, as a share of the width;
    // times only go forwards.
    float ShareAt(double seconds);

private:
    void NextSweep(double from);

    std::mt19937_64 random_;
    bool started_ = false;
    bool towardsRight_ = false;
    double sweepStart_ = 0.0;
    double sweepEnd_ = 0.0;
    float fromShare_ = 0.5f;
    float toShare_ = 0.5f;
};

}  // namespace app
