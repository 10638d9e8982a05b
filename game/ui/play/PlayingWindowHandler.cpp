#include "game/ui/play/PlayingWindowHandler.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "game/character/CharacterCourseContacts.h"
#include "game/course/Barbell.h"
#include "game/course/CoinController.h"
#include "game/course/Diamond.h"
#include "game/finale/CharacterMoveFightEnemiesEnd.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameManager.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/TagName.h"
#include "game/kit/Term.h"
#include "game/ui/play/MuscleGaugeTemplate.h"
#include "game/ui/play/widgets/StoredCoinArea.h"

namespace game {
namespace {

// The gauge over a character without muscles floats this high; it rises as the body grows.
constexpr float MuscleGaugeHeight = 3.1f;

int32_t ClearCount() {
    const SaveDataManager* saves = SaveDataManager::Instance();
    return saves ? saves->Data().ClearCount : 0;
}

engine::Tween FadeLabel(engine::TweenManager& tweens, engine::TextLabel& label, float alpha, float seconds) {
    engine::TextLabel* target = &label;
    return tweens
        .To<float>([target] { return target->GetColor().a; },
                   [target](const float& value) { target->SetAlpha(value); }, alpha, seconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(label);
}

engine::Tween MoveAnchoredY(engine::TweenManager& tweens, engine::RectTransform& rect, float y,
                            float seconds) {
    engine::RectTransform* target = &rect;
    return tweens
        .To<float>([target] { return target->AnchoredPosition().y; },
                   [target](const float& value) {
                       target->SetAnchoredPosition({target->AnchoredPosition().x, value});
                   },
                   y, seconds)
        .SetTarget(rect);
}

// A quick swell and back, started from the rest scale so that pulses in quick succession never
// stack up: whatever still plays on the transform is dropped first.
void Pulse(engine::TweenManager& tweens, engine::Transform& transform, float scale) {
    tweens.KillTweensOf(&transform);
    transform.SetLocalScale(engine::Vec3{1.0f});
    tweens.Scale(transform, scale, PlayingWindowHandler::PulseSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo);
}

// The first live descendant of `root` (itself included) with the tag.
engine::Transform* FindTagged(engine::Transform& root, const char* tag) {
    if (root.GetSceneObject().ActiveInHierarchy() && root.GetSceneObject().CompareTag(tag)) {
        return &root;
    }
    for (engine::Transform* child : root.Children()) {
        if (engine::Transform* found = FindTagged(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

PlayingWindowHandler::PlayingWindowHandler(Fields fields) : _fields(std::move(fields)) {}

void PlayingWindowHandler::Awake() {
    InGameEvents::Subscribe(this);
    engine::Transform& window = GetTransform();
    if (window.ChildCount() > 0) {
        _safeArea = &window.GetChild(0);
    }
    if (_fields.fightThemAllText) {
        _fields.fightThemAllText->GetTransform().SetLocalScale(engine::Vec3{0.0f});
    }
    if (_fields.comboText) {
        _fields.comboText->SetText("");
    }
    if (_fields.comboTextCanvasGroup) {
        _fields.comboTextCanvasGroup->SetAlpha(0.0f);
    }
    for (engine::TextLabel* hint :
         {_fields.onboardingTextCollectWeights.Get(), _fields.onboardingTextFightPhase.Get(),
          _fields.onboardingTextBeforeEndGame.Get()}) {
        if (hint) {
            hint->SetAlpha(0.0f);
        }
    }
    if (_fields.bonusMultiplierText) {
        _fields.bonusMultiplierText->SetText("");
    }
    if (_fields.bonusMultiplierTextsCanvasGroup) {
        _fields.bonusMultiplierTextsCanvasGroup->SetAlpha(0.0f);
    }
    for (engine::TextLabel* text : {_fields.nowLevelText.Get(), _fields.progressNowLevelText.Get(),
                                    _fields.progressNextLevelText.Get()}) {
        if (text) {
            text->SetText("");
        }
    }
    if (ClearCount() == 0) {
        for (const engine::Ref<engine::SceneObject>& hidden : _fields.hideObjectsInLevel1) {
            if (hidden) {
                hidden->SetActive(false);
            }
        }
    }
}

void PlayingWindowHandler::OnDestroy() {
    InGameEvents::Dispose(this);
}

void PlayingWindowHandler::Update() {
    UpdateProgress();
}

void PlayingWindowHandler::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::StageLoaded:
            OnStageLoaded();
            break;
        case GameEventType::PlayerSpawned:
            OnPlayerSpawned();
            break;
        case GameEventType::LevelStart:
            ShowFirstTimeHint(_fields.onboardingTextCollectWeights.Get());
            break;
        case GameEventType::ShouldShowEndGameOnboardingText:
            ShowFirstTimeHint(_fields.onboardingTextBeforeEndGame.Get());
            break;
        case GameEventType::PlayerReachGoal:
            _playerReachGoal = true;
            break;
        case GameEventType::CoinPicked:
            OnCoinPicked();
            break;
        case GameEventType::DefaultWeightUpgraded:
        case GameEventType::HorizontalMoveSpeedUpgraded:
            if (_fields.storedCoinArea) {
                _fields.storedCoinArea->Refresh();
            }
            break;
        case GameEventType::FightEnemiesPhaseStarted:
            ShowFightBanner();
            break;
        case GameEventType::BlowEnemy:
            OnBlowEnemy();
            break;
        case GameEventType::FightEnemiesPhaseEnded:
            OnFightPhaseEnded();
            break;
        case GameEventType::FightEnemiesGameNormalEnded:
        case GameEventType::FightEnemiesGameReachMaxReward:
            PulseBonusMultiplier();
            break;
        case GameEventType::StackPointEarned:
            if (const auto* contacts = _player ? _player->GetComponent<CharacterCourseContacts>() : nullptr) {
                ShowStackPointUI(contacts->LastStackPoint());
            }
            break;
        case GameEventType::BlowBonusEnemy:
            if (const auto* endRun =
                    _player ? _player->GetComponent<CharacterMoveFightEnemiesEnd>() : nullptr) {
                UpdateFightEndMultiplierText(endRun->TotalCoinMultiplier);
            }
            break;
        case GameEventType::DiamondCollected:
            // The ad-creative recordings go without the coin's flight.
            if (const Diamond* diamond = Diamond::Collecting();
                diamond && !BuildSettings::IsFacebookAdMode()) {
                ShowCoinCorrectUI(diamond->GetTransform().Position());
            }
            break;
        default:
            break;
    }
}

void PlayingWindowHandler::OnStageLoaded() {
    // In 64 bits, as the home window counts: a record may hold any clear count up to the largest int32.
    const int64_t level = int64_t{ClearCount()} + 1;
    if (_fields.nowLevelText) {
        _fields.nowLevelText->SetText(fmt::format("{} {}", kit::Term("Generic/Level"), level));
    }
    if (_fields.progressNowLevelText) {
        _fields.progressNowLevelText->SetText(std::to_string(level));
    }
    if (_fields.progressNextLevelText) {
        _fields.progressNextLevelText->SetText(std::to_string(level + 1));
    }
}

void PlayingWindowHandler::OnPlayerSpawned() {
    engine::Runtime& runtime = GetRuntime();
    _player = runtime.FindWithTag(TagName::PLAYER);
    const engine::SceneObject* goal = runtime.FindWithTag(TagName::GOAL_LINE);
    // Without a goal line or a character there is nothing to measure the run against.
    _goalDistance = 0.0f;
    if (goal && _player) {
        _goalLinePosZ = goal->GetTransform().Position().z;
        _goalDistance = _goalLinePosZ - _player->GetTransform().Position().z;
    }
    UpdateProgress();
    _stackUIPoint = StackUIPoint();
    if (_player) {
        AttachMuscleGauge(*_player);
    }
}

void PlayingWindowHandler::AttachMuscleGauge(engine::SceneObject& player) {
    // A child of the root, which never scales, so that the gauge rises by its own rule only. Built
    // in one go, so that the gauge wakes up at its resting height.
    engine::Runtime::BuildScope scope(GetRuntime());
    engine::SceneObject& gauge = player.CreateChild("MuscleGauge");
    gauge.GetTransform().SetLocalPosition({0.0f, MuscleGaugeHeight, 0.0f});
    MuscleGaugeTemplate().Build(gauge);
}

void PlayingWindowHandler::UpdateProgress() {
    if (_playerReachGoal || !_player || !_fields.distanceProgressImage || _goalDistance <= 0.0f) {
        return;
    }
    const float remaining = _goalLinePosZ - _player->GetTransform().Position().z;
    // Kept on the bar: a character backing off the spawn point or overshooting the goal line before
    // the freeze would otherwise draw the fill outside its track.
    const float progress = std::clamp((_goalDistance - remaining) / _goalDistance, 0.0f, 1.0f);
    engine::Transform& bar = _fields.distanceProgressImage->GetTransform();
    const engine::Vec3 scale = bar.LocalScale();
    bar.SetLocalScale({progress, scale.y, scale.z});
}

void PlayingWindowHandler::ShowFirstTimeHint(engine::TextLabel* hint) {
    if (!hint || ClearCount() != 0) {
        return;
    }
    engine::TweenManager& tweens = GetRuntime().Tweens();
    // The hints share one place on the screen: a new one takes over from the one still showing.
    for (engine::TextLabel* other :
         {_fields.onboardingTextCollectWeights.Get(), _fields.onboardingTextFightPhase.Get(),
          _fields.onboardingTextBeforeEndGame.Get()}) {
        if (other && other != hint) {
            tweens.KillTweensOf(other);
            FadeLabel(tweens, *other, 0.0f, HintFadeSeconds);
        }
    }
    tweens.KillTweensOf(hint);
    FadeLabel(tweens, *hint, 1.0f, HintFadeSeconds);
    FadeLabel(tweens, *hint, 0.0f, HintFadeSeconds).SetDelay(HintShowSeconds);
}

void PlayingWindowHandler::ShowFightBanner() {
    if (_fields.fightThemAllText) {
        engine::TweenManager& tweens = GetRuntime().Tweens();
        engine::TextLabel& banner = *_fields.fightThemAllText;
        engine::Transform& transform = banner.GetTransform();
        tweens.KillTweensOf(&transform);
        tweens.KillTweensOf(&banner);
        banner.SetAlpha(1.0f);
        transform.SetLocalScale(engine::Vec3{0.0f});
        tweens.CreateSequence()
            .Append(tweens.Scale(transform, 1.0f, 0.6f).SetEase(engine::Ease::OutBack))
            .AppendInterval(1.5f)
            .Append(FadeLabel(tweens, banner, 0.0f, 1.0f))
            .AppendCallback([label = engine::Ref<engine::TextLabel>(&banner)] {
                if (label) {
                    label->SetAlpha(1.0f);
                    label->GetTransform().SetLocalScale(engine::Vec3{0.0f});
                }
            });
    }
    ShowFirstTimeHint(_fields.onboardingTextFightPhase.Get());
}

void PlayingWindowHandler::OnCoinPicked() {
    if (!_fields.storedCoinArea) {
        return;
    }
    // The count goes up at once; the counter pulses as the coin lands, or at once when none flies.
    _fields.storedCoinArea->Increment(1);
    // The ad-creative recordings go without the coin's flight.
    const CoinController* coin = CoinController::Collecting();
    if (!coin || BuildSettings::IsFacebookAdMode() || !ShowCoinCorrectUI(coin->SeenAt())) {
        _fields.storedCoinArea->RippleIcon();
    }
}

void PlayingWindowHandler::OnBlowEnemy() {
    engine::TweenManager& tweens = GetRuntime().Tweens();
    if (_blowedEnemyCount == 0) {
        if (_fields.comboTextCanvasGroup) {
            _fields.comboTextCanvasGroup->SetAlpha(1.0f);
        }
        // The end of an earlier phase switched the counter off; a fight after a revive needs it back.
        if (_fields.comboText) {
            tweens.KillTweensOf(_fields.comboText.Get());
            _fields.comboText->SetAlpha(1.0f);
            _fields.comboText->GetSceneObject().SetActive(true);
        }
    }
    ++_blowedEnemyCount;
    if (_fields.comboText) {
        _fields.comboText->SetText(fmt::format("x{}\n{}!", _blowedEnemyCount, kit::Term("Generic/Combo")));
        Pulse(tweens, _fields.comboText->GetTransform(), ComboPulseScale);
    }
}

void PlayingWindowHandler::OnFightPhaseEnded() {
    _blowedEnemyCount = 0;
    if (!_fields.comboText) {
        return;
    }
    engine::TweenManager& tweens = GetRuntime().Tweens();
    FadeLabel(tweens, *_fields.comboText, 0.0f, 1.0f)
        .SetDelay(1.0f)
        .OnComplete([label = engine::Ref<engine::TextLabel>(_fields.comboText)] {
            if (label) {
                label->SetAlpha(1.0f);
                label->GetSceneObject().SetActive(false);
            }
        });
}

void PlayingWindowHandler::PulseBonusMultiplier() {
    engine::TweenManager& tweens = GetRuntime().Tweens();
    if (_fields.bonusMultiplierTexts) {
        tweens.Scale(*_fields.bonusMultiplierTexts, 1.1f, 0.5f)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(6, engine::LoopType::Yoyo);
    }
    if (_fields.bonusMultiplierTextsCanvasGroup) {
        tweens.Fade(*_fields.bonusMultiplierTextsCanvasGroup, 0.0f, 1.0f).SetDelay(3.0f);
    }
}

void PlayingWindowHandler::UpdateFightEndMultiplierText(int32_t newMultiplier) {
    _fightEndMultiplierText = fmt::format("x{}", newMultiplier);
    if (_fields.bonusMultiplierTextsCanvasGroup && _fields.bonusMultiplierTextsCanvasGroup->Alpha() == 0.0f) {
        _fields.bonusMultiplierTextsCanvasGroup->SetAlpha(1.0f);
    }
    if (_fields.bonusMultiplierText) {
        _fields.bonusMultiplierText->SetText(_fightEndMultiplierText);
    }
    if (_fields.bonusMultiplierTexts) {
        Pulse(GetRuntime().Tweens(), *_fields.bonusMultiplierTexts, 1.2f);
    }
}

void PlayingWindowHandler::OnClickReloadButton() {
    GameManager::ReloadMainScene();
}

engine::Transform& PlayingWindowHandler::LabelParent() {
    if (BuildSettings::IsFacebookAdMode() || !_safeArea) {
        return GetTransform();
    }
    return *_safeArea;
}

engine::Transform* PlayingWindowHandler::StackUIPoint() {
    if (_stackUIPoint && _stackUIPoint->GetSceneObject().ActiveInHierarchy()) {
        return _stackUIPoint.Get();
    }
    // Each skin carries its own barbell, so the point of the skin shown is the one that counts.
    if (_player) {
        if (engine::Transform* point = FindTagged(_player->GetTransform(), TagName::STACK_UIPOS)) {
            return point;
        }
    }
    engine::SceneObject* point = GetRuntime().FindWithTag(TagName::STACK_UIPOS);
    return point ? &point->GetTransform() : nullptr;
}

std::optional<engine::Vec2> PlayingWindowHandler::CanvasPoint(const engine::Vec3& world,
                                                              const engine::RectTransform& label) const {
    const engine::Camera* camera = engine::Camera::Main(GetRuntime());
    const engine::RectTransform* parent = label.ParentRect();
    if (!camera || !parent) {
        return std::nullopt;
    }
    const engine::Vec2 screen = engine::Canvas::ScreenSize();
    const engine::Vec3 viewport = camera->WorldToViewportPoint(world, screen.x / screen.y);
    if (viewport.z <= 0.0f) {
        return std::nullopt;
    }
    const std::optional<engine::Vec2> local = parent->ScreenPointToLocal(engine::Vec2{viewport} * screen);
    if (!local) {
        return std::nullopt;
    }
    const engine::Rect area = parent->GetRect();
    return *local - (area.min + label.AnchorMin() * area.size);
}

void PlayingWindowHandler::ShowStackPointUI(int32_t point) {
    _stackPointText = fmt::format("+{}", point);
    _stackUIPoint = StackUIPoint();
    if (!_fields.stackPointTextTemplate || !_stackUIPoint) {
        return;
    }
    const engine::Transform* bar = _stackUIPoint->Parent();
    const Barbell* barbell = bar ? bar->GetSceneObject().GetComponent<Barbell>() : nullptr;
    if (!barbell) {
        PopStackPoint(_stackUIPoint->Position());
        return;
    }
    // As high over each end as the bar's point is over the bar.
    const engine::Vec3 lift = _stackUIPoint->Position() - bar->Position();
    for (const bool left : {true, false}) {
        PopStackPoint(barbell->PlateEnd(left) + lift);
    }
}

void PlayingWindowHandler::PopStackPoint(const engine::Vec3& world) {
    engine::Runtime& runtime = GetRuntime();
    engine::SceneObject& label = runtime.Instantiate(_fields.stackPointTextTemplate, &LabelParent());
    auto* rect = label.GetComponent<engine::RectTransform>();
    auto* text = label.GetComponentInChildren<engine::TextLabel>(true);
    std::optional<engine::Vec2> place = rect ? CanvasPoint(world, *rect) : std::nullopt;
    if (!place || !text) {
        runtime.Destroy(label);
        return;
    }
    place->y += StackPointAbove;
    rect->SetAnchoredPosition(*place);
    engine::Transform& transform = label.GetTransform();
    // Popped in from half its size rather than from nothing: the swell then costs the text
    // renderer a picture or two instead of one per doubling from a dot.
    transform.SetLocalScale(engine::Vec3{StackPointPopScale});
    text->SetText(_stackPointText);

    engine::TweenManager& tweens = runtime.Tweens();
    tweens.CreateSequence()
        .Append(tweens.Scale(transform, StackPointPunchScale, 0.12f).SetEase(engine::Ease::OutQuad))
        .Append(tweens.Scale(transform, 1.0f, 0.2f).SetEase(engine::Ease::OutBack))
        .SetTarget(label);
    FadeLabel(tweens, *text, 0.0f, 0.3f).SetDelay(StackPointSeconds - 0.3f);
    MoveAnchoredY(tweens, *rect, place->y + StackPointRise, StackPointSeconds)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([object = engine::Ref<engine::SceneObject>(&label)] {
            if (object) {
                object->GetRuntime().Destroy(*object);
            }
        });
}

bool PlayingWindowHandler::ShowCoinCorrectUI(const engine::Vec3& coinWorldPos) {
    if (!_fields.coinCorrectImageTemplate) {
        return false;
    }
    engine::Runtime& runtime = GetRuntime();
    engine::SceneObject& icon = runtime.Instantiate(_fields.coinCorrectImageTemplate, &LabelParent());
    auto* rect = icon.GetComponent<engine::RectTransform>();
    const std::optional<engine::Vec2> place = rect ? CanvasPoint(coinWorldPos, *rect) : std::nullopt;
    const engine::RectTransform* counterCoin =
        _fields.storedCoinArea ? _fields.storedCoinArea->CoinImageRect() : nullptr;
    const engine::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!place || !counterCoin || !parent) {
        runtime.Destroy(icon);
        return false;
    }
    rect->SetAnchoredPosition(*place);
    // The counter's coin in the icon's parent space: on an overlay canvas the world is the screen.
    const engine::Rect coinArea = counterCoin->GetRect();
    const engine::Vec3 coinCentre = counterCoin->TransformPoint(coinArea.min + coinArea.size * 0.5f);
    const std::optional<engine::Vec2> target = parent->ScreenPointToLocal(engine::Vec2{coinCentre});
    if (!target) {
        runtime.Destroy(icon);
        return false;
    }
    const engine::Vec2 end = *place + (*target - rect->LocalPosition());

    engine::TweenManager& tweens = runtime.Tweens();
    icon.GetTransform().SetLocalScale(engine::Vec3{1.4f});
    tweens.Scale(icon.GetTransform(), 1.0f, CoinFlightSeconds).SetEase(engine::Ease::Linear);
    tweens
        .To<engine::Vec2>([rect] { return rect->AnchoredPosition(); },
                          [rect](const engine::Vec2& position) { rect->SetAnchoredPosition(position); }, end,
                          CoinFlightSeconds)
        .SetEase(engine::Ease::InCubic)
        .SetTarget(*rect)
        .OnComplete([object = engine::Ref<engine::SceneObject>(&icon), counter = _fields.storedCoinArea] {
            if (counter) {
                counter->RippleIcon();
            }
            if (object) {
                object->GetRuntime().Destroy(*object);
            }
        });
    return true;
}

}  // namespace game
