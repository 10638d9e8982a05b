#include "engine/platform/ContentError.h"
#include "engine/platform/ContentReader.h"
#include "fuzz/FuzzTarget.h"
#include "game/frame/PresetSaveData.h"
#include "game/frame/SaveRecordReader.h"

namespace fuzz {

// The preset record as the game reads it at start and writes it back at every save.
void FeedPresetRecord(std::string_view input) {
    try {
        const nlohmann::json document = engine::ParseContent(input, "PresetSaveData.json");
        if (!document.is_object()) {
            return;
        }
        game::SaveRecordReader reader(document, "PresetSaveData.json");
        (void)game::PresetSaveData::FromJson(reader).ToJson().dump(4);
    } catch (const engine::ContentError&) {
    }
}

}  // namespace fuzz
