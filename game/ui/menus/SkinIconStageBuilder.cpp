#include "game/ui/menus/SkinIconStageBuilder.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/character/CharacterSkinModels.h"
#include "game/course/BarbellSkinTemplates.h"
#include "game/frame/LayerNo.h"
#include "game/frame/SceneObjectExtensions.h"
#include "game/frame/SkinRarity.h"
#include "game/frame/SkinType.h"
#include "game/ui/menus/SkinIconStage.h"

namespace game {
namespace {

using engine::Vec3;

constexpr Vec3 StagePosition{0.0f, -5000.0f, 0.0f};
constexpr float SlotSpacing = 25.0f;
constexpr float FieldOfView = 30.0f;
constexpr float FarClip = 15.0f;
constexpr std::array<SkinRarity, 3> Rarities{SkinRarity::Common, SkinRarity::Rare, SkinRarity::Epic};

// Where a camera stands and how it leans, seen from the skin's slot.
struct Framing {
    Vec3 position;
    float pitch;
};

// A figure stands about 2.2 high; seen from the front, turned a little so that its side shows too.
constexpr Framing FigureFraming{{0.0f, 1.15f, -4.3f}, 2.0f};
constexpr float FigureTurn = 200.0f;
// A barbell is shown short, its bar cut to the plates' reach, seen from above at an angle.
constexpr Framing BarbellFraming{{0.0f, 0.95f, -4.3f}, 12.0f};
constexpr float BarbellTurn = -28.0f;
constexpr float ShortBar = 0.45f;
constexpr int PlatesPerSide = 3;
constexpr float FirstPlate = 0.62f;
constexpr float PlateStep = 0.13f;

void BuildFigure(engine::SceneObject& slot, const SkinInfo& skin) {
    engine::SceneObject& model = slot.CreateChild("Model");
    model.GetTransform().SetLocalEulerAngles({0.0f, FigureTurn, 0.0f});
    BuildCharacterSkinFigure(model, skin.ModelTemplate());
}

void BuildBarbell(engine::SceneObject& slot, const SkinInfo& skin) {
    engine::SceneObject& model = slot.CreateChild("Model");
    model.GetTransform().SetLocalEulerAngles({0.0f, BarbellTurn, 0.0f});
    if (const engine::ObjectTemplate* bar = FindBarbellSkinTemplate(skin.ModelTemplate())) {
        engine::SceneObject& barModel = model.CreateChild("Bar");
        bar->Build(barModel);
        for (engine::Transform* part : barModel.GetTransform().Children()) {
            if (part->GetSceneObject().Name() == "Bar") {
                const Vec3 scale = part->LocalScale();
                part->SetLocalScale({scale.x, scale.y * ShortBar, scale.z});
            }
        }
    }
    if (const engine::ObjectTemplate* plate = FindBarbellSkinTemplate(skin.PlateModelTemplate())) {
        for (const float side : {-1.0f, 1.0f}) {
            for (int i = 0; i < PlatesPerSide; ++i) {
                engine::SceneObject& placed = model.CreateChild("Plate");
                placed.GetTransform().SetLocalPosition({side * (FirstPlate + PlateStep * i), 0.0f, 0.0f});
                placed.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
                plate->Build(placed);
            }
        }
    }
}

engine::Camera& AddCamera(engine::SceneObject& slot, const Framing& framing) {
    engine::SceneObject& object = slot.CreateChild("Camera");
    object.GetTransform().SetLocalPosition(framing.position);
    object.GetTransform().SetLocalEulerAngles({framing.pitch, 0.0f, 0.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(FieldOfView);
    camera.SetFarClip(FarClip);
    camera.SetClearFlags(engine::CameraClear::SolidColor);
    camera.SetBackgroundColor(engine::Color::Black().WithAlpha(0.0f));
    camera.SetCullingMask(1u << LayerNo::SKIN_ICON_STAGE);
    camera.SetTargetTexture(engine::RenderTexture::Create(SkinIconSide, SkinIconSide));
    camera.SetEnabled(false);
    return camera;
}

}  // namespace

void BuildSkinIconStage(engine::Runtime& runtime, const SkinSetting& catalogue) {
    const engine::Runtime::BuildScope scope(runtime);
    engine::SceneObject& stage = runtime.Scenes().KeepAliveScene().CreateObject("SkinIconStage");
    stage.GetTransform().SetPosition(StagePosition);
    // Over the cameras' shoulders, from the upper left.
    engine::SceneObject& light = stage.CreateChild("Light");
    light.GetTransform().SetEulerAngles({35.0f, 25.0f, 0.0f});
    light.AddComponent<engine::Light>().SetIntensity(0.9f);

    SkinIconStage::Fields fields;
    int slots = 0;
    for (const SkinType type : {SkinType::Char, SkinType::Barbell}) {
        for (const SkinRarity rarity : Rarities) {
            for (const SkinInfo& skin : catalogue.GetSkins(type, rarity)) {
                if (skin.SquareImage().empty()) {
                    continue;
                }
                engine::SceneObject& slot = stage.CreateChild(skin.SquareImage());
                slot.GetTransform().SetLocalPosition({SlotSpacing * static_cast<float>(slots++), 0.0f, 0.0f});
                if (type == SkinType::Char) {
                    BuildFigure(slot, skin);
                } else {
                    BuildBarbell(slot, skin);
                }
                engine::Camera& camera =
                    AddCamera(slot, type == SkinType::Char ? FigureFraming : BarbellFraming);
                runtime.Sprites().Add(skin.SquareImage(), camera.TargetTexture());
                fields.icons.push_back(camera.TargetTexture());
                fields.cameras.emplace_back(&camera);
            }
        }
    }
    SceneObjectExtensions::SetLayerRecursively(stage, LayerNo::SKIN_ICON_STAGE);
    stage.AddComponent<SkinIconStage>(std::move(fields));
}

}  // namespace game
