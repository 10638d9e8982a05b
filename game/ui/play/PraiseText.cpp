#include "game/ui/play/PraiseText.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"

namespace game {

PraiseText::PraiseText(engine::Ref<engine::RectTransform> rect, engine::Ref<engine::TextLabel> text)
    : _rect(std::move(rect)), _text(std::move(text)) {}

void PraiseText::Awake() {
    if (_rect) {
        _rect->GetTransform().SetLocalScale(engine::Vec3{0.0f});
    }
}

void PraiseText::SetText(std::string text) {
    if (_text) {
        _text->SetText(std::move(text));
    }
}

void PraiseText::Start() {
    engine::TweenManager& tweens = GetRuntime().Tweens();
    engine::Sequence praise = tweens.CreateSequence();
    if (_rect) {
        engine::RectTransform* rect = _rect.Get();
        praise.Append(tweens.Scale(rect->GetTransform(), 1.0f, PopSeconds).SetEase(engine::Ease::OutBack))
            .Append(tweens
                        .To<float>([rect] { return rect->AnchoredPosition().y; },
                                   [rect](const float& y) {
                                       rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                                   },
                                   rect->AnchoredPosition().y + Rise, RiseSeconds)
                        .SetEase(engine::Ease::Linear)
                        .SetTarget(*rect));
    } else {
        praise.AppendInterval(PopSeconds + RiseSeconds);
    }
    if (_text) {
        engine::TextLabel* text = _text.Get();
        praise.Insert(PopSeconds,
                      tweens
                          .To<float>([text] { return text->GetColor().a; },
                                     [text](const float& alpha) { text->SetAlpha(alpha); }, 0.0f, RiseSeconds)
                          .SetEase(engine::Ease::InCirc)
                          .SetTarget(*text));
    }
    praise.AppendCallback([self = engine::Ref<PraiseText>(this)] {
        if (self) {
            self->GetSceneObject().SetActive(false);
        }
    });
    praise.SetTarget(GetSceneObject());
}

}  // namespace game
