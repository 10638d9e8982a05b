#include "game/ui/menus/SkinDisplayTemplate.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "game/character/CharacterSkinModels.h"
#include "game/course/Barbell.h"
#include "game/course/BarbellBarSkinSwitcher.h"
#include "game/course/BarbellSkinTemplates.h"
#include "game/course/PlateSkinModel.h"
#include "game/course/WeightPlate.h"
#include "game/frame/LayerNo.h"
#include "game/frame/SceneObjectExtensions.h"
#include "game/frame/TagName.h"
#include "game/ui/menus/SkinDisplay.h"

namespace game {
namespace {

constexpr uint32_t StageMask = 1u << LayerNo::RENDER_TEXTURE_TARGET;
// Out of every course's way; nothing on the stage collides, this only keeps it out of sight lines.
constexpr engine::Vec3 StagePosition{0.0f, -200.0f, 0.0f};
// Far enough back that the whole bar fits the square picture while it turns side on.
constexpr engine::Vec3 CameraPosition{0.0f, 1.5f, -7.2f};
constexpr float CameraPitch = 12.0f;
constexpr float CameraFieldOfView = 40.0f;
// A figure is about as tall as the bar is long; lowered so that it stands in the middle of the view.
constexpr engine::Vec3 FigurePosition{0.0f, -1.3f, 0.0f};
// As the barbell in the hand: the innermost plate this far from the middle, the others outside it.
constexpr float PlateContainerOffset = 0.6f;
constexpr int PlatesPerSide = 3;
constexpr float LeftPlateRoll = 270.0f;
constexpr float RightPlateRoll = 90.0f;

void AddPlates(engine::SceneObject& barbell, const char* name, float side) {
    engine::SceneObject& container = barbell.CreateChild(name);
    container.GetTransform().SetLocalPosition({side * PlateContainerOffset, 0.0f, 0.0f});
    for (int i = 0; i < PlatesPerSide; ++i) {
        engine::SceneObject& plate = container.CreateChild("WeightPlate");
        plate.GetTransform().SetLocalPosition(
            {side * Barbell::PlateSpacing * static_cast<float>(i), 0.0f, 0.0f});
        plate.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, side < 0.0f ? LeftPlateRoll : RightPlateRoll});
        engine::SceneObject& models = plate.CreateChild("Models");
        plate.AddComponent<WeightPlate>(models.AddComponent<PlateSkinModel>());
    }
}

}  // namespace

const engine::ObjectTemplate& SkinDisplayTemplate() {
    static const engine::ObjectTemplate stage("SkinDisplay", [](engine::SceneObject& root) {
        root.SetTag(TagName::SKIN_DISPLAY);
        root.GetTransform().SetPosition(StagePosition);

        engine::SceneObject& view = root.CreateChild("RenderCamera");
        view.GetTransform().SetLocalPosition(CameraPosition);
        view.GetTransform().SetLocalEulerAngles({CameraPitch, 0.0f, 0.0f});
        auto& camera = view.AddComponent<engine::Camera>();
        camera.SetFieldOfView(CameraFieldOfView);
        camera.SetNearClip(0.1f);
        camera.SetFarClip(30.0f);
        camera.SetClearFlags(engine::CameraClear::SolidColor);
        camera.SetBackgroundColor({0.0f, 0.0f, 0.0f, 0.0f});
        camera.SetCullingMask(StageMask);
        // Drawn only while a window shows the preview.
        camera.SetEnabled(false);

        engine::SceneObject& lamp = root.CreateChild("StageLight");
        lamp.GetTransform().SetLocalEulerAngles({35.0f, 25.0f, 0.0f});
        auto& light = lamp.AddComponent<engine::Light>();
        light.SetIntensity(0.9f);

        engine::SceneObject& charModels = root.CreateChild("CharModels");
        charModels.GetTransform().SetLocalPosition(FigurePosition);
        BuildCharacterSkinFigures(charModels);

        engine::SceneObject& barbell = root.CreateChild("BarbellRoot");
        engine::SceneObject& bar = barbell.CreateChild("Bar");
        BuildBarbellSkinModels(bar, BarbellSkinPart::Bar);
        bar.AddComponent<BarbellBarSkinSwitcher>();
        AddPlates(barbell, "LeftPlates", -1.0f);
        AddPlates(barbell, "RightPlates", 1.0f);

        SceneObjectExtensions::SetLayerRecursively(root, LayerNo::RENDER_TEXTURE_TARGET);
        root.AddComponent<SkinDisplay>(SkinDisplay::Fields{.charModels = &charModels.GetTransform(),
                                                           .barbellRoot = &barbell.GetTransform()});
    });
    return stage;
}

}  // namespace game
