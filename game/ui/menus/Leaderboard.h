// The leaderboard's list: rows for the ranks around the player, filled with rivals drawn from the
// country settings, in a vertical scroll view. Shown for a rise it holds the player's row at the
// old rank and a closed gap just before the new one; Animate lifts a copy of the player's row,
// scrolls the list under it to the gap, lets the passed rivals drop one place each and opens the
// gap for the row to settle into.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextLabel.h"
#include "game/frame/LeaderboardStanding.h"
#include "game/ui/menus/LeaderboardCell.h"
#include "game/ui/menus/LeaderboardCellSpacer.h"

namespace game {

class Leaderboard : public engine::Behaviour {
public:
    // Rows shown above the new rank and below the old one.
    static constexpr int32_t RowsAround = 5;
    static constexpr float LiftDelay = 1.0f;
    static constexpr float LiftScale = 1.1f;
    static constexpr float LiftSeconds = 0.4f;
    static constexpr float SettleSeconds = 0.5f;
    static constexpr float GapDelay = 0.1f;
    // The scroll lasts 1 s plus this much per passed rival, within 1 to 5 s.
    static constexpr float ScrollSecondsPerRival = 0.03f;
    static constexpr float MinScrollSeconds = 1.0f;
    static constexpr float MaxScrollSeconds = 5.0f;
    // The scroll stops with the gap's top this far below the middle: the opened gap's middle then
    // sits where the lifted row waits.
    static constexpr float GapScrollOffset = -40.0f;

    // The name on the player's row.
    static constexpr const char* PlayerName = "PLAYER";

    struct Fields {
        engine::Ref<engine::TextLabel> totalScoreText;
        engine::Ref<engine::ScrollRect> scrollRect;
        // The scroll content, pinned to the top of the view, with a vertical layout group that
        // fits its height to the rows.
        engine::Ref<engine::RectTransform> scrollContent;
        engine::ObjectTemplate cellTemplate;
        engine::ObjectTemplate cellSpacerTemplate;
    };

    explicit Leaderboard(Fields fields) : _fields(std::move(fields)) {}

    // Builds the rows for a rise recorded by LeaderboardStanding; a rise from a rank to itself just shows
    // that rank. Replaces the rows of an earlier showing. The player's row is centred on the next frame.
    void ShowRise(const LeaderboardRise& rise, int32_t totalScore);
    // Runs the rise, then calls `onAnimationEnd`; at once when the player was already first.
    void Animate(std::function<void()> onAnimationEnd);

    // The scroll position (0 at the bottom, 1 at the top) that puts the point `align` of the way up
    // `rect`, moved by `offset` units, at the same fraction of the view's height; within 0 to 1, and
    // 0 when the content is no taller than the view (there is nothing to scroll).
    float GetVerticalNormalizedPosAtRect(const engine::RectTransform& rect, float align, float offset) const;
    // The rect's lower edge in its parent's space.
    static float GetPosY(const engine::RectTransform& rect);

    int32_t PlayerBeforeRank() const { return _playerBeforeRank; }
    int32_t PlayerAfterRank() const { return _playerAfterRank; }
    // In list order, the gap left out.
    const std::vector<engine::Ref<LeaderboardCell>>& Cells() const { return _cells; }
    LeaderboardCell* PlayerCell() const { return _playerCell.Get(); }
    LeaderboardCellSpacer* Spacer() const { return _spacer.Get(); }
    const std::vector<engine::Ref<LeaderboardCell>>& RankDownCells() const { return _rankDownCells; }
    bool IsAnimating() const { return _isAnimating; }

protected:
    void OnDestroy() override;

private:
    void ClearRows();
    LeaderboardCell& AddCell();
    void CentrePlayerRow();
    // After the rise the player's own row takes the gap's place and the lifted copy goes, so the
    // list scrolls as one again.
    void Settle();

    Fields _fields;
    engine::Ref<LeaderboardCellSpacer> _spacer;
    engine::Ref<LeaderboardCell> _playerCell;
    engine::Ref<engine::SceneObject> _playerCellClone;
    std::vector<engine::Ref<LeaderboardCell>> _cells;
    std::vector<engine::Ref<LeaderboardCell>> _rankDownCells;
    int32_t _playerBeforeRank = 1;
    int32_t _playerAfterRank = 1;
    bool _isAnimating = false;
    engine::Tween _sequence;
};

}  // namespace game
