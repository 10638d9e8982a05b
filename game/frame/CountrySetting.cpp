#include "game/frame/CountrySetting.h"

#include <algorithm>
#include <cstddef>

namespace game {

CountrySetting CountrySetting::Read(engine::ContentReader& reader) {
    CountrySetting setting;
    reader.Array("countries",
                 [&](engine::ContentReader& entry) {
                     CountryInfo info = CountryInfo::Read(entry);
                     const auto earlier =
                         std::find_if(setting._countries.begin(), setting._countries.end(),
                                      [&](const CountryInfo& other) { return other.Name() == info.Name(); });
                     if (earlier != setting._countries.end()) {
                         entry.FailField("name",
                                         fmt::format("this country is already described by {}.countries[{}]",
                                                     reader.Path(), earlier - setting._countries.begin()));
                     }
                     setting._countries.push_back(std::move(info));
                 },
                 {1, 1000});
    return setting;
}

const CountryInfo& CountrySetting::GetRandomInfo(engine::Random& random) const {
    const int count = static_cast<int>(_countries.size());
    return _countries[static_cast<std::size_t>(random.Range(0, count))];
}

}  // namespace game
