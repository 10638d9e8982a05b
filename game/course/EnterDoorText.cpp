#include "game/course/EnterDoorText.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/kit/Term.h"

namespace game {

EnterDoorText::EnterDoorText(engine::Ref<engine::RectTransform> rect, engine::Ref<engine::TextLabel> text,
                             engine::Color goodTextColor, engine::Color badTextColor)
    : _rect(std::move(rect)),
      _text(std::move(text)),
      _goodTextColor(goodTextColor),
      _badTextColor(badTextColor) {}

void EnterDoorText::Awake() {
    if (_rect) {
        _rect->GetTransform().SetLocalScale(engine::Vec3{0.0f});
    }
}

void EnterDoorText::SetState(bool isGood) {
    if (_text) {
        _text->SetText(kit::Term(isGood ? GoodTerm : BadTerm));
        _text->SetColor(isGood ? _goodTextColor : _badTextColor);
    }
}

void EnterDoorText::Start() {
    engine::TweenManager& tweens = GetRuntime().Tweens();
    engine::Sequence banner = tweens.CreateSequence();
    if (_rect) {
        engine::Transform& scaled = _rect->GetTransform();
        banner.Append(tweens.Scale(scaled, 1.0f, PopSeconds).SetEase(engine::Ease::OutBack))
            .AppendInterval(HoldSeconds)
            .Append(tweens.Scale(scaled, 0.0f, PopSeconds).SetEase(engine::Ease::InBack));
    } else {
        // With no rect there is nothing to scale, yet the wait is still 0.4 + 1.2 + 0.4 = 2 s, so
        // the object goes inactive at the usual time.
        banner.AppendInterval(PopSeconds + HoldSeconds + PopSeconds);
    }
    // The callback holds a Ref and tests it, because the banner may be destroyed before the 2 s
    // are over.
    banner.AppendCallback([self = engine::Ref<EnterDoorText>(this)] {
        if (self) {
            self->GetSceneObject().SetActive(false);
        }
    });
    banner.SetTarget(GetSceneObject());
}

}  // namespace game
