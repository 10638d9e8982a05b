#include "game/ui/menus/Leaderboard.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/frame/GameSetting.h"
#include "game/frame/SceneObjectExtensions.h"

namespace game {
namespace {

struct Rival {
    std::string name;
    std::string flag;
};

// A rival of a random country; the settings always hold one for every country.
Rival DrawRival(engine::Random& random) {
    const GameSetting* settings = GameSetting::Instance();
    const CountrySetting* countries = settings ? settings->Country() : nullptr;
    if (!countries) {
        return {};
    }
    const CountryInfo& country = countries->GetRandomInfo(random);
    const auto& bots = country.PlayerBotInfo();
    const auto& bot = bots[static_cast<std::size_t>(random.Range(0, static_cast<int>(bots.size())))];
    return {bot.Name(), country.FlagImage()};
}

}  // namespace

void Leaderboard::OnDestroy() {
    _sequence.Kill();
}

void Leaderboard::ShowRise(const LeaderboardRise& rise, int32_t totalScore) {
    ClearRows();
    if (engine::TextLabel* label = _fields.totalScoreText.Get()) {
        label->SetText(std::to_string(totalScore));
    }
    _playerBeforeRank = std::max(rise.beforeRank, 1);
    _playerAfterRank = std::clamp(rise.afterRank, 1, _playerBeforeRank);
    engine::RectTransform* content = _fields.scrollContent.Get();
    if (!content) {
        return;
    }

    engine::Random& random = GetRuntime().GetEffectsRandom();
    const int64_t first = std::max<int64_t>(int64_t{_playerAfterRank} - RowsAround, 1);
    const int64_t last = int64_t{_playerBeforeRank} + RowsAround;
    const bool improves = _playerAfterRank < _playerBeforeRank;
    for (int64_t rank = first; rank <= last; ++rank) {
        if (rank == _playerAfterRank && improves) {
            engine::SceneObject& gap = GetRuntime().Instantiate(_fields.cellSpacerTemplate,
                                                                &content->GetSceneObject().GetTransform());
            _spacer = gap.GetComponent<LeaderboardCellSpacer>();
        }
        LeaderboardCell& cell = AddCell();
        const auto shownRank = static_cast<int32_t>(std::min<int64_t>(rank, INT32_MAX));
        if (rank == _playerBeforeRank) {
            cell.SetInfo(shownRank, PlayerName, "");
            cell.SetHighlighted(true);
            _playerCell = &cell;
            continue;
        }
        const Rival rival = DrawRival(random);
        cell.SetInfo(shownRank, rival.name, rival.flag);
        if (improves && rank >= _playerAfterRank && rank < _playerBeforeRank) {
            _rankDownCells.emplace_back(&cell);
        }
    }
    if (auto* layout = content->GetComponent<engine::VerticalLayoutGroup>()) {
        layout->Apply();
    }
    // The view knows its own size only once the frame has laid the window out.
    RunDelayed(0.0f, [this] { CentrePlayerRow(); });
}

LeaderboardCell& Leaderboard::AddCell() {
    engine::SceneObject& row = GetRuntime().Instantiate(
        _fields.cellTemplate, &_fields.scrollContent->GetSceneObject().GetTransform());
    LeaderboardCell& cell = *row.GetComponent<LeaderboardCell>();
    _cells.emplace_back(&cell);
    return cell;
}

void Leaderboard::ClearRows() {
    _sequence.Kill();
    _isAnimating = false;
    if (engine::SceneObject* clone = _playerCellClone.Get()) {
        GetRuntime().Destroy(*clone);
    }
    if (engine::RectTransform* content = _fields.scrollContent.Get()) {
        // Inactive at once, so that the layout of this frame already leaves them out.
        const std::vector<engine::Transform*> rows = content->GetSceneObject().GetTransform().Children();
        for (engine::Transform* child : rows) {
            child->GetSceneObject().SetActive(false);
            GetRuntime().Destroy(child->GetSceneObject());
        }
    }
    _cells.clear();
    _rankDownCells.clear();
    _spacer = nullptr;
    _playerCell = nullptr;
    _playerCellClone = nullptr;
}

void Leaderboard::CentrePlayerRow() {
    engine::ScrollRect* scroll = _fields.scrollRect.Get();
    const LeaderboardCell* player = _playerCell.Get();
    if (!scroll || !player || _isAnimating) {
        return;
    }
    scroll->SetVerticalNormalizedPosition(
        GetVerticalNormalizedPosAtRect(*player->GetComponent<engine::RectTransform>(), 0.5f, 0.0f));
}

float Leaderboard::GetPosY(const engine::RectTransform& rect) {
    return rect.LocalPosition().y + rect.GetRect().min.y;
}

float Leaderboard::GetVerticalNormalizedPosAtRect(const engine::RectTransform& rect, float align,
                                                  float offset) const {
    const engine::ScrollRect* scroll = _fields.scrollRect.Get();
    const engine::RectTransform* content = _fields.scrollContent.Get();
    const engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    if (!content || !viewport) {
        return 0.0f;
    }
    const float contentHeight = content->Size().y;
    const float viewHeight = viewport->Size().y;
    // Content that fits the view has nowhere to scroll; this also keeps an equal height from
    // dividing by zero.
    if (contentHeight <= viewHeight) {
        return 0.0f;
    }
    const float height = rect.Size().y;
    const float position = (contentHeight + GetPosY(rect) + height * align + offset - viewHeight * align) /
                           (contentHeight - viewHeight);
    return std::clamp(position, 0.0f, 1.0f);
}

void Leaderboard::Animate(std::function<void()> onAnimationEnd) {
    LeaderboardCell* player = _playerCell.Get();
    LeaderboardCellSpacer* spacer = _spacer.Get();
    engine::ScrollRect* scroll = _fields.scrollRect.Get();
    auto* ownRect = GetComponent<engine::RectTransform>();
    if (_playerBeforeRank == 1 || !player || !spacer || !scroll || !ownRect || _isAnimating) {
        if (onAnimationEnd) {
            onAnimationEnd();
        }
        return;
    }
    // Started in the frame the rows were built (a window shown without a fade), the list is not
    // centred yet: the lift starts from the player's row in the middle all the same.
    CentrePlayerRow();
    _isAnimating = true;
    player->SetInfo(_playerAfterRank, PlayerName, "");

    // The copy stays where the row is on the screen while the list moves under it.
    engine::SceneObject& clone = SceneObjectExtensions::Clone(player->GetSceneObject());
    clone.GetComponent<engine::RectTransform>()->SetParent(ownRect, true);
    _playerCellClone = &clone;
    player->SetVisible(false);

    const float target =
        GetVerticalNormalizedPosAtRect(*spacer->GetComponent<engine::RectTransform>(), 0.5f, GapScrollOffset);
    const float scrollSeconds =
        std::clamp(MinScrollSeconds + ScrollSecondsPerRival * static_cast<float>(_rankDownCells.size()),
                   MinScrollSeconds, MaxScrollSeconds);
    engine::TweenManager& tweens = GetRuntime().Tweens();
    engine::Ref<engine::ScrollRect> view(scroll);
    _sequence =
        tweens.CreateSequence()
            .AppendInterval(LiftDelay)
            .Append(tweens.Scale(clone.GetTransform(), LiftScale, LiftSeconds))
            .Append(tweens
                        .To<float>([view] { return view ? view->VerticalNormalizedPosition() : 0.0f; },
                                   [view](const float& position) {
                                       if (view) {
                                           view->SetVerticalNormalizedPosition(position);
                                       }
                                   },
                                   target, scrollSeconds)
                        .SetEase(engine::Ease::InOutQuad))
            .AppendInterval(GapDelay)
            .AppendCallback([this] {
                if (LeaderboardCellSpacer* gap = _spacer.Get()) {
                    if (auto* layout = _fields.scrollContent->GetComponent<engine::VerticalLayoutGroup>()) {
                        gap->Animate(*layout);
                    }
                }
                for (const auto& cell : _rankDownCells) {
                    if (cell) {
                        cell->IncrementRank();
                    }
                }
            })
            .Append(tweens.Scale(clone.GetTransform(), 1.0f, SettleSeconds))
            .AppendCallback([this, onAnimationEnd = std::move(onAnimationEnd)] {
                Settle();
                if (onAnimationEnd) {
                    onAnimationEnd();
                }
            })
            .SetTarget(*this);
}

void Leaderboard::Settle() {
    _isAnimating = false;
    LeaderboardCell* player = _playerCell.Get();
    LeaderboardCellSpacer* spacer = _spacer.Get();
    if (!player || !spacer) {
        return;
    }
    engine::Transform& row = player->GetSceneObject().GetTransform();
    row.SetSiblingIndex(spacer->GetSceneObject().GetTransform().SiblingIndex());
    spacer->GetSceneObject().SetActive(false);
    GetRuntime().Destroy(spacer->GetSceneObject());
    _spacer = nullptr;
    player->SetVisible(true);
    if (engine::SceneObject* clone = _playerCellClone.Get()) {
        GetRuntime().Destroy(*clone);
    }
    _playerCellClone = nullptr;
    if (auto* layout = _fields.scrollContent->GetComponent<engine::VerticalLayoutGroup>()) {
        layout->Apply();
    }
}

}  // namespace game
