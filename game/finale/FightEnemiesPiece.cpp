#include "game/finale/FightEnemiesPiece.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/finale/BlowableEnemyTemplate.h"

namespace game {
namespace {

struct Lane {
    float x;
    // Where the second enemy of a pair stands: 2.8 across, on the other side of the centre.
    float partnerX;
};

// Twelve lanes over the track from -2.4 to 2.4, in an order that jumps far across it from one row
// to the next, so that the crowd leaves no straight line to steer past it.
constexpr std::array<Lane, 12> Lanes{{{-1.8f, 1.0f},
                                      {1.2f, -1.6f},
                                      {-0.4f, 2.4f},
                                      {2.2f, -0.6f},
                                      {-2.4f, 0.4f},
                                      {0.6f, -2.2f},
                                      {1.8f, -1.0f},
                                      {-1.2f, 1.6f},
                                      {0.2f, -2.6f},
                                      {-2.0f, 0.8f},
                                      {2.4f, -0.4f},
                                      {-0.8f, 2.0f}}};
constexpr int MostEnemiesInARow = 2;
// Rows stand on a millimetre grid along the track, as a designer placing them by hand would.
constexpr double RowGrid = 0.001;

void PlaceEnemy(engine::SceneObject& root, int number, const engine::Vec3& position) {
    engine::SceneObject& enemy = root.CreateChild("Enemy" + std::to_string(number));
    enemy.GetTransform().SetLocalPosition(position);
    BlowableEnemyTemplate().Build(enemy);
}

void BuildCrowd(engine::SceneObject& root, const std::vector<int32_t>& rows, float length, int firstLane) {
    const double spacing = rows.size() > 1 ? double(length) / static_cast<double>(rows.size() - 1) : 0.0;
    int placed = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
        const Lane& lane = Lanes[(static_cast<size_t>(firstLane) + row) % Lanes.size()];
        const auto z = static_cast<float>(std::round(spacing * static_cast<double>(row) / RowGrid) * RowGrid);
        PlaceEnemy(root, ++placed, {lane.x, 0.0f, z});
        if (rows[row] == MostEnemiesInARow) {
            PlaceEnemy(root, ++placed, {lane.partnerX, 0.0f, z});
        }
    }
}

}  // namespace

LevelPiece FightEnemiesPiece() {
    return LevelPiece("FightEnemies",
                      {PieceField::Required("rows", FieldKind::IntList, {1.0f, float(MostEnemiesInARow)}),
                       PieceField::Required("length", FieldKind::Float, {0.0f, 1000.0f}),
                       PieceField::Optional("firstLane", int32_t{0}, {0.0f, float(Lanes.size() - 1)})},
                      [](engine::SceneObject& root, const PieceFields& fields) {
                          BuildCrowd(root, fields.GetIntList("rows"), fields.GetFloat("length"),
                                     fields.GetInt("firstLane"));
                      });
}

}  // namespace game
