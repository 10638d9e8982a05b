#include "game/course/BarbellTemplate.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/course/Barbell.h"
#include "game/course/BarbellBarSkinSwitcher.h"
#include "game/course/BarbellFlash.h"
#include "game/course/BarbellSkinTemplates.h"
#include "game/course/PlateFitEffectTemplate.h"
#include "game/course/PlateFitSparkTemplate.h"
#include "game/course/WeightPlateTemplate.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"

namespace game {
namespace {

// Where the innermost plate of each side sits.
constexpr float ContainerOffset = 0.6f;
// As thick as a plate, so that a dropped barbell rests on its plates' rims, and short enough of the
// innermost plates (margins included) that the grip is never tested against them.
constexpr float GripRadius = 0.32f;
constexpr float GripLength = 0.9f;

}  // namespace

const engine::ObjectTemplate& BarbellTemplate() {
    static const engine::ObjectTemplate barbell("Barbell", [](engine::SceneObject& root) {
        root.SetTag(TagName::BARBELL);
        root.SetLayer(LayerNo::BARBELL_BAR);
        auto& body = root.AddComponent<engine::RigidBody>();
        body.SetKinematic(true);
        body.SetMass(2.0f);
        auto& grip = root.AddComponent<engine::CapsuleCollider>(GripRadius, GripLength,
                                                                engine::CapsuleCollider::Axis::X);
        grip.SetTrigger(true);

        engine::SceneObject& bar = root.CreateChild("Bar");
        BuildBarbellSkinModels(bar, BarbellSkinPart::Bar);
        bar.AddComponent<BarbellBarSkinSwitcher>();

        engine::SceneObject& left = root.CreateChild("LeftPlates");
        left.GetTransform().SetLocalPosition({-ContainerOffset, 0.0f, 0.0f});
        engine::SceneObject& right = root.CreateChild("RightPlates");
        right.GetTransform().SetLocalPosition({ContainerOffset, 0.0f, 0.0f});

        // Where the HUD pops the "+N" of plates just stacked: a little over the bar's middle.
        engine::SceneObject& stackPoint = root.CreateChild("StackUIPos");
        stackPoint.SetTag(TagName::STACK_UIPOS);
        stackPoint.GetTransform().SetLocalPosition({0.0f, 0.3f, 0.0f});

        root.AddComponent<BarbellFlash>();
        root.AddComponent<Barbell>(left.GetTransform(), right.GetTransform(), WeightPlateTemplate(),
                                   PlateFitSparkTemplate(), PlateFitEffectTemplate());
    });
    return barbell;
}

}  // namespace game
