#include "game/course/CoinTemplate.h"

#include <string>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/course/CoinController.h"
#include "game/course/CoinModels.h"
#include "game/frame/LayerNo.h"

namespace game {
namespace {

constexpr float FloatHeight = 1.0f;
constexpr float CoinRadius = 0.4f;
constexpr float ReachRadius = 0.6f;
constexpr int MostInARow = 50;

void BuildCoin(engine::SceneObject& root) {
    root.SetLayer(LayerNo::COIN);
    auto& volume = root.AddComponent<engine::SphereCollider>(ReachRadius);
    volume.SetCenter({0.0f, FloatHeight, 0.0f});
    volume.SetTrigger(true);
    engine::SceneObject& mesh = root.CreateChild("CoinMesh");
    mesh.SetLayer(LayerNo::COIN);
    mesh.GetTransform().SetLocalPosition({0.0f, FloatHeight, 0.0f});
    BuildCoinModel(mesh, CoinRadius);
    root.AddComponent<CoinController>(CoinController::Fields{&volume, &mesh, CoinPickedEffectTemplate()});
}

}  // namespace

const engine::ObjectTemplate& CoinTemplate() {
    static const engine::ObjectTemplate coin("Coin", &BuildCoin);
    return coin;
}

LevelPiece CoinPiece() {
    return LevelPiece("Coin", {}, [](engine::SceneObject& root, const PieceFields&) { BuildCoin(root); });
}

LevelPiece CoinRowPiece() {
    return LevelPiece(
        "CoinRow",
        {PieceField::Required("count", FieldKind::Int, {1.0f, static_cast<float>(MostInARow)}),
         PieceField::Optional("spacing", 1.5f, {0.2f, 20.0f})},
        [](engine::SceneObject& root, const PieceFields& fields) {
            const float spacing = fields.GetFloat("spacing");
            for (int i = 0; i < fields.GetInt("count"); ++i) {
                engine::SceneObject& coin = root.CreateChild("Coin" + std::to_string(i));
                coin.GetTransform().SetLocalPosition({0.0f, 0.0f, spacing * static_cast<float>(i)});
                BuildCoin(coin);
            }
        });
}

}  // namespace game
