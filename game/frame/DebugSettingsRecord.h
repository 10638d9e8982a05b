// One debug tuning preset as the preset store keeps it: the tuning record's fields by name. The
// debug menu that makes presets reads and writes the fields it knows; the store keeps every field
// of a stored preset as it is, so loading and saving the presets never loses one.
#pragma once

#include <nlohmann/json.hpp>

namespace game {

class DebugSettingsRecord {
public:
    DebugSettingsRecord() : fields_(nlohmann::json::object()) {}
    // `fields` must be a JSON object.
    explicit DebugSettingsRecord(nlohmann::json fields);

    const nlohmann::json& Fields() const { return fields_; }
    nlohmann::json& Fields() { return fields_; }

    bool operator==(const DebugSettingsRecord&) const = default;

private:
    nlohmann::json fields_;
};

}  // namespace game
