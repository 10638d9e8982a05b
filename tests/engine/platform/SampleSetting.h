// A small settings format that uses every kind of field the content reader knows, for the tests
// of the reader and of the resource store.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/ContentReader.h"

namespace engine::testing {

// The numbers follow this order from 0, and fallbackRarity may be given by number, so reordering
// the names changes what an existing document means.
enum class Rarity { Common, Rare, Epic };
// Error texts list the names in this order, as in "expected one of Common, Rare, Epic".
inline constexpr EnumName<Rarity> kRarityNames[] = {
    {"Common", Rarity::Common}, {"Rare", Rarity::Rare}, {"Epic", Rarity::Epic}};

struct SamplePhase {
    int threshold = 0;
    float scale = 0.0f;
};

// These defaults differ on purpose from some of the reader's fallbacks: count is 0 here but 3 when
// the field is absent.
struct SampleSetting {
    std::string name;
    float speed = 0.0f;
    int count = 0;
    bool enabled = false;
    Rarity rarity = Rarity::Common;
    Rarity fallbackRarity = Rarity::Common;
    double distance = 0.0;
    std::vector<SamplePhase> phases;
    std::vector<std::string> tags;
    std::map<std::string, float> presets;
};

// The callbacks capture the local setting by reference and fill it while the reader's call is
// still running. Names, ranges and element counts used here reappear in the expected error texts
// of the reader tests.
inline SampleSetting ReadSampleSetting(ContentReader& reader) {
    SampleSetting setting;
    setting.name = reader.Required<std::string>("name");
    setting.speed = reader.Required<float>("speed", {0.0f, 100.0f});
    setting.count = reader.Optional<int32_t>("count", 3, {0, 10});
    setting.enabled = reader.Optional<bool>("enabled", true);
    setting.rarity = reader.RequiredEnum<Rarity>("rarity", kRarityNames);
    setting.fallbackRarity =
        reader.OptionalEnum<Rarity>("fallbackRarity", Rarity::Rare, kRarityNames, EnumForm::NameOrNumber);
    reader.Object("camera",
                  [&](ContentReader& camera) { setting.distance = camera.Required<double>("distance"); });
    reader.Array(
        "phases",
        [&](ContentReader& phase) {
            // Values in braces are evaluated from left to right, so threshold is read before
            // scale.
            setting.phases.push_back({phase.Required<int32_t>("threshold"), phase.Required<float>("scale")});
        },
        {1, 3});
    reader.OptionalArray("tags", [&](ContentReader& tag) { setting.tags.push_back(tag.As<std::string>()); });
    reader.OptionalObject("presets", [&](ContentReader& presets) {
        // Preset names are free, so they are walked and not asked for one by one.
        presets.ForEachField([&](const std::string& name, ContentReader& value) {
            setting.presets[name] = value.As<float>();
        });
    });
    return setting;
}

// Holds only the required fields, with three phases, the most allowed. Returned by value, so
// callers may edit it.
inline nlohmann::json SampleDocument() {
    return nlohmann::json::parse(R"({
        "name": "Runner",
        "speed": 12.5,
        "rarity": "Epic",
        "camera": {"distance": 4},
        "phases": [
            {"threshold": 5, "scale": 1.1},
            {"threshold": 10, "scale": 1.2},
            {"threshold": 20, "scale": 1.5}
        ]
    })");
}

}  // namespace engine::testing
