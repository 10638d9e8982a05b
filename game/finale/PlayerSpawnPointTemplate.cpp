#include "game/finale/PlayerSpawnPointTemplate.h"

#include "engine/scene/SceneObject.h"
#include "game/character/PlayerSpawnPoint.h"
#include "game/finale/CharacterTemplate.h"
#include "game/frame/TagName.h"

namespace game {
namespace {

void BuildSpawnPoint(engine::SceneObject& root) {
    root.SetTag(TagName::PLAYER_SPAWN_POINT);
    root.AddComponent<PlayerSpawnPoint>(CharacterTemplate(), AdCreativeCharacterTemplate());
}

}  // namespace

const engine::ObjectTemplate& PlayerSpawnPointTemplate() {
    static const engine::ObjectTemplate spawnPoint("PlayerSpawnPoint", &BuildSpawnPoint);
    return spawnPoint;
}

LevelPiece PlayerSpawnPointPiece() {
    return LevelPiece("PlayerSpawnPoint", {},
                      [](engine::SceneObject& root, const PieceFields&) { BuildSpawnPoint(root); });
}

}  // namespace game
