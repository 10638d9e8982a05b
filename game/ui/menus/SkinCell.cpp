#include "game/ui/menus/SkinCell.h"

#include <utility>

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace game {
namespace {

constexpr float PopScale = 1.25f;
constexpr float PopSeconds = 0.12f;

}  // namespace

SkinCell::SkinCell(Fields fields) : _fields(std::move(fields)) {}

void SkinCell::Unlock(const std::string& skinImage, bool needEffect) {
    if (engine::Image* picture = _fields.cellDetailImage.Get()) {
        picture->SetSprite(skinImage);
        picture->SetColor(engine::Color::White());
        if (needEffect) {
            engine::Transform& transform = picture->GetTransform();
            GetRuntime().Tweens().KillTweensOf(&transform, true);
            GetRuntime().Tweens().Scale(transform, PopScale, PopSeconds).SetLoops(2, engine::LoopType::Yoyo);
        }
    }
    if (engine::Button* button = _fields.button.Get()) {
        button->SetInteractable(true);
    }
    _unlocked = true;
}

void SkinCell::Lock() {
    if (engine::Image* picture = _fields.cellDetailImage.Get()) {
        picture->SetSprite(_fields.lockedImage);
        picture->SetColor(LockedTint);
    }
    if (engine::Button* button = _fields.button.Get()) {
        button->SetInteractable(false);
    }
    _unlocked = false;
}

void SkinCell::SetSelected(bool selected) {
    _selected = selected;
    if (engine::Image* border = _fields.selectedBorder.Get()) {
        border->SetEnabled(selected);
    }
}

}  // namespace game
