// Number formatting helpers for interface texts.
#pragma once

#include <string>

namespace game {

class IntExtensions {
public:
    IntExtensions() = delete;

    // The English ordinal suffix of n ("st", "nd", "rd", "th"). Only 11, 12 and 13 themselves are
    // exceptions to the last-digit rule (111 gives "st"); negative numbers give "th".
    static std::string CnvOrdinalNum(int n);
};

}  // namespace game
