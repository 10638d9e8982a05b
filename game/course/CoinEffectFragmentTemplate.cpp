#include "game/course/CoinEffectFragmentTemplate.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/course/CoinEffectFragment.h"
#include "game/course/CoinModels.h"
#include "game/frame/LayerNo.h"
#include "game/frame/ObjectVanish.h"

namespace game {
namespace {

// Thrown 2.5 times larger, it is then about half the size of a coin.
constexpr float FragmentRadius = 0.08f;

}  // namespace

const engine::ObjectTemplate& CoinEffectFragmentTemplate() {
    static const engine::ObjectTemplate fragment("CoinEffectFragment", [](engine::SceneObject& root) {
        root.SetLayer(LayerNo::TRANSPARENT_FX);
        engine::SceneObject& model = root.CreateChild("CoinModel");
        model.SetLayer(LayerNo::TRANSPARENT_FX);
        BuildCoinModel(model, FragmentRadius);
        root.AddComponent<engine::RigidBody>().SetMass(0.1f);
        root.AddComponent<ObjectVanish>();
        root.AddComponent<CoinEffectFragment>(model);
    });
    return fragment;
}

}  // namespace game
