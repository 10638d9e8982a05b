// The autoplay bot's eye and plan for the finale. In the fight it runs into the enemies standing on
// the stretch, as many as the finger can reach one after another; while every blow costs a muscle
// point it stops hitting before the gauge runs dry and dodges instead. In the end run it runs
// through the bonus enemies with the largest labels it can reach, or, where the run ends on bonus
// panels, onto the panel with the largest label it can get to before a smaller one is in the way.
// It reads what a player sees (where the enemies stand and whether they are still there, the labels
// over the enemies and on the panels, how a sliding panel moves) and keeps count of what the run
// has earned by what it saw happen.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/TextLabel.h"
#include "game/character/CharacterCore.h"
#include "game/finale/BlowableBonusEnemy.h"
#include "game/finale/BlowableEnemy.h"
#include "game/finale/BonusPanel.h"

namespace app {

class FinaleLineUp {
public:
    // How far ahead the finale's pieces are sized up, metres.
    static constexpr float SightRange = 24.0f;
    // On the way in to the fight the bot lines up for the first enemies from this far before them:
    // past the course's last plates, with time to cross the track.
    static constexpr float LineUpRange = 10.0f;
    // An enemy is met when the character's middle passes this close to the enemy's: the two
    // reaches together, less a little for the finger's aim.
    static constexpr float HitReach = 0.85f;
    // A dodge keeps this far from an enemy's middle: the two reaches together and a margin.
    static constexpr float DodgeClearance = 1.4f;
    // While blows cost muscle, the bot stops hitting when fewer points than this are left: a blow
    // it cannot dodge in time after a hit is then still survived.
    static constexpr int SpareMuscle = 3;

    explicit FinaleLineUp(engine::Runtime& runtime) : runtime_(runtime) {}

    // Reads the finale of the loaded level for `character`; call again after every level load.
    void Survey(game::CharacterCore& character);
    // Follows what the finale shows: enemies blown away, labels collected, the panel stood on.
    // Call once a frame.
    void Watch();

    // Where to run in the fight, or nothing when no enemy still stands within `range` ahead.
    // `mayHit`: a blow is affordable; otherwise every enemy is dodged.
    std::optional<float> FightLane(const engine::Vec3& position, float runSpeed, bool mayHit,
                                   float range = SightRange);
    // Where to run in the end run, or nothing when no bonus enemy or panel lies within sight ahead.
    std::optional<float> EndRunLane(const engine::Vec3& position, float runSpeed);

    // The multiplier the run has earned as the screen showed it: the label of the bonus panel the
    // character stands on (or last stood on), else the sum of the labels of the bonus enemies it
    // blew away.
    int PathMultiplier();
    // Fight enemies seen blown away.
    int Blows();

private:
    struct StandingEnemy {
        engine::Ref<game::BlowableEnemy> enemy;
        engine::Vec3 place{0.0f};
        bool blown = false;
    };
    struct LabelledEnemy {
        engine::Ref<game::BlowableBonusEnemy> enemy;
        engine::Ref<engine::TextLabel> text;
        engine::Vec3 place{0.0f};
        std::optional<int> label;
        bool collected = false;
    };
    // A panel's footprint as last seen, and the span across the track its middle was seen to slide.
    struct PanelSight {
        engine::Ref<game::BonusPanel> panel;
        engine::Ref<engine::BoxCollider> pad;
        engine::Ref<engine::TextLabel> text;
        float centerX = 0.0f;
        float halfWidth = 0.0f;
        float nearZ = 0.0f;
        float farZ = 0.0f;
        float topY = 0.0f;
        std::optional<int> label;
        double seenAt = -1.0;
        float velocity = 0.0f;
        // The slide's ends, once it has been seen to turn there.
        std::optional<float> leftEnd;
        std::optional<float> rightEnd;
        // Where its middle will be `seconds` from the last sighting.
        float CenterAt(float seconds) const;
    };
    // Something worth running through: where, what it is worth, and the best run of targets that
    // can still be reached after it.
    struct Target {
        float x = 0.0f;
        float z = 0.0f;
        float worth = 0.0f;
        float chain = 0.0f;
    };

    // The target to steer for: the first of the most valuable run of targets the finger can reach.
    static std::optional<float> ChaseLane(std::vector<Target> targets, const engine::Vec3& position,
                                          float runSpeed);
    std::optional<float> DodgeLane(const engine::Vec3& position, float runSpeed) const;
    std::optional<float> PanelLane(const engine::Vec3& position, float runSpeed) const;
    // The label of the first panel the path meets, 0 for none; `path(seconds)` is the character's x.
    template <class Path>
    int PanelMet(const engine::Vec3& position, float runSpeed, const Path& path) const;
    void WatchPanels();

    engine::Runtime& runtime_;
    engine::Ref<game::CharacterCore> character_;
    std::vector<StandingEnemy> enemies_;
    std::vector<LabelledEnemy> bonusEnemies_;
    std::vector<PanelSight> panels_;
    std::optional<int> landedLabel_;
    int collected_ = 0;
    int blows_ = 0;
};

}  // namespace app
