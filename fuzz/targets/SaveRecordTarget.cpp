#include <stdexcept>

#include "engine/platform/ContentError.h"
#include "engine/platform/ContentReader.h"
#include "fuzz/FuzzTarget.h"
#include "game/frame/SaveData.h"
#include "game/frame/SaveRecordReader.h"

namespace fuzz {

// The save record as the game reads it at start, and once more as it would be stored: what the
// reader repaired must read back unchanged, or a record would drift from one start to the next.
void FeedSaveRecord(std::string_view input) {
    try {
        const nlohmann::json document = engine::ParseContent(input, "SaveData.json");
        if (!document.is_object()) {
            return;
        }
        game::SaveRecordReader reader(document, "SaveData.json");
        const game::SaveData data = game::SaveData::FromJson(reader);
        const nlohmann::json stored = nlohmann::json::parse(data.ToJson().dump());
        game::SaveRecordReader again(stored, "SaveData.json");
        if (!(game::SaveData::FromJson(again) == data)) {
            throw std::logic_error("a repaired save record reads back differently");
        }
    } catch (const engine::ContentError&) {
    }
}

}  // namespace fuzz
