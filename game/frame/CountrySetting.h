// The countries, flags and rival names from which the leaderboard fills the rows around the player.
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/ContentReader.h"
#include "game/frame/CountryInfo.h"

namespace game {

class CountrySetting {
public:
    // Field: "countries", a non-empty list of CountryInfo with distinct names.
    static CountrySetting Read(engine::ContentReader& reader);

    const std::vector<CountryInfo>& Countries() const { return _countries; }
    // A country drawn uniformly from the list.
    const CountryInfo& GetRandomInfo(engine::Random& random) const;

private:
    // Only Read makes one, so that there is always a country to draw.
    CountrySetting() = default;

    std::vector<CountryInfo> _countries;
};

}  // namespace game
