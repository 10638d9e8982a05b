#include "game/kit/Term.h"

#include "engine/platform/Localization.h"

namespace game::kit {

std::string Term(std::string_view key) {
    return engine::Localization::Current().GetTranslation(key);
}

}  // namespace game::kit
