#include "game/ui/menus/LeaderboardCell.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"

namespace game {

void LeaderboardCell::SetInfo(int32_t rank, const std::string& name, const std::string& countryFlag) {
    _rank = rank;
    ShowRank(rank);
    if (engine::Image* flag = _fields.countryFlagImage.Get()) {
        flag->SetSprite(countryFlag);
        flag->GetSceneObject().SetActive(!countryFlag.empty());
    }
    if (engine::TextLabel* label = _fields.nameText.Get()) {
        label->SetText(name);
    }
}

void LeaderboardCell::SetVisible(bool isVisible) {
    if (engine::CanvasGroup* group = _fields.canvasGroup.Get()) {
        group->SetAlpha(isVisible ? 1.0f : 0.0f);
    }
}

void LeaderboardCell::SetHighlighted(bool isHighlighted) {
    if (engine::Image* background = _fields.background.Get()) {
        background->SetColor(isHighlighted ? PlayerColor : RivalColor);
    }
}

void LeaderboardCell::IncrementRank() {
    ShowRank(int64_t{_rank} + 1);
}

void LeaderboardCell::ShowRank(int64_t rank) {
    if (engine::TextLabel* label = _fields.rankValueText.Get()) {
        label->SetText(fmt::format("#{}", rank));
    }
}

}  // namespace game
