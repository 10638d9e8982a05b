#include "game/ui/play/ConfettiRain.h"

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace game {
namespace {

constexpr float MinFallSeconds = 2.2f;
constexpr float MaxFallSeconds = 3.4f;
// How far above the top a bit may start, so that a handful arrives as a shower, not a line.
constexpr float MaxStartHeight = 500.0f;
constexpr float MaxDrift = 160.0f;
constexpr float MaxSpinDegrees = 900.0f;

}  // namespace

ConfettiRain::ConfettiRain(std::vector<engine::Image*> pieces) {
    for (engine::Image* piece : pieces) {
        _pieces.emplace_back(piece);
    }
}

void ConfettiRain::Awake() {
    for (const auto& piece : _pieces) {
        if (piece) {
            piece->GetSceneObject().SetActive(false);
        }
    }
}

void ConfettiRain::Play() {
    ++_playCount;
    for (const auto& piece : _pieces) {
        if (!piece) {
            continue;
        }
        if (auto* rect = piece->GetComponent<engine::RectTransform>()) {
            Throw(*rect);
        }
    }
}

void ConfettiRain::Throw(engine::RectTransform& piece) {
    engine::Random& random = GetRuntime().GetEffectsRandom();
    const engine::Vec2 area = GetComponent<engine::RectTransform>()->Size();
    engine::TweenManager& tweens = GetRuntime().Tweens();
    tweens.KillTweensOf(&piece);
    tweens.KillTweensOf(&piece.GetTransform());

    // Bits are anchored at the bottom-left corner of the area.
    const engine::Vec2 start{random.Range(0.0f, area.x), area.y + random.Range(20.0f, MaxStartHeight)};
    const engine::Vec2 end{start.x + random.Range(-MaxDrift, MaxDrift), -60.0f};
    piece.SetAnchoredPosition(start);
    piece.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, random.Range(0.0f, 360.0f)});
    piece.GetSceneObject().SetActive(true);

    const float seconds = random.Range(MinFallSeconds, MaxFallSeconds);
    engine::SceneObject* object = &piece.GetSceneObject();
    tweens
        .To<engine::Vec2>(
            [start] { return start; },
            [rect = &piece](const engine::Vec2& position) { rect->SetAnchoredPosition(position); }, end,
            seconds)
        .SetEase(engine::Ease::InSine)
        .SetTarget(piece)
        .OnComplete([object] { object->SetActive(false); });
    tweens
        .LocalRotate(piece.GetTransform(), {0.0f, 0.0f, random.Range(-MaxSpinDegrees, MaxSpinDegrees)},
                     seconds, engine::RotateMode::FullTurn)
        .SetRelative()
        .SetEase(engine::Ease::Linear);
}

}  // namespace game
