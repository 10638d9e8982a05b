// The skin preview stage: a character and a barbell on a layer of their own, lit by a light of
// their own and filmed by a camera of their own into a texture that the skin windows show on a raw
// image. The main camera never sees the stage, and the stage camera sees nothing else.
//
// Both kinds of models follow the skin models' layout (one child per rarity, one model per
// catalogue index). The stage's bar and plates are ordinary barbell skin switchers, so they go
// back to the saved skin whenever BarbellSkinChanged says the player chose another one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/frame/SkinRarity.h"
#include "game/frame/SkinType.h"

namespace engine {
class RawImage;
class RenderTexture;
}  // namespace engine

namespace game {

class BarbellBarSkinSwitcher;
class WeightPlate;

class SkinDisplay : public engine::Behaviour {
public:
    static constexpr int TextureSize = 512;
    static constexpr int TextureDepthBits = 24;
    // One full turn of a model in this time, at a steady speed.
    static constexpr float TurnSeconds = 4.0f;

    struct Fields {
        engine::Ref<engine::Transform> charModels;
        // Turned as a whole; holds the bar and the plates.
        engine::Ref<engine::Transform> barbellRoot;
    };

    explicit SkinDisplay(Fields fields) : _fields(std::move(fields)) {}

    // Shows skin (rarity, index) of that type and hides every other one of that type; an index the
    // models lack leaves that type with nothing shown.
    void ShowSkin(SkinType skinType, SkinRarity skinRarity, int32_t skinIndex);
    // Switches the stage camera on while a window shows the preview.
    void SetRender(bool isEnabled);
    // A full turn every TurnSeconds about the vertical axis, looping; a turn already running goes on
    // as it is.
    void StartModelRotation(SkinType skinType);
    // Ends that turn and puts the model back as it stood when the turn began; nothing without one.
    void StopModelRotation(SkinType skinType);
    // Hides every model of that type; a later ShowSkin brings one back.
    void HideAllSkins(SkinType skinType);
    // What every skin window shows: barbell skin (rarity, index) alone on the stage, filmed into
    // `image` (when there is one).
    void PresentBarbell(engine::RawImage* image, SkinRarity skinRarity, int32_t skinIndex);
    // Turns that type's model; the stage has one camera placing, so the duration has nothing to ease.
    void SetFocus(SkinType skinType, float cameraTransitionDuration);
    // Made when the stage wakes and let go with it (the renderer frees its picture then).
    std::shared_ptr<engine::RenderTexture> RenderTexture() const { return _renderTexture; }

protected:
    void Awake() override;

private:
    engine::Tween& TurnOf(SkinType skinType);

    Fields _fields;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    engine::Ref<engine::Camera> _renderCamera;
    engine::Tween _charModelRotateTween;
    engine::Tween _barbellModelRotateTween;
    engine::Ref<BarbellBarSkinSwitcher> _barbellBarSwitcher;
    std::vector<engine::Ref<WeightPlate>> _weightPlates;
};

}  // namespace game
