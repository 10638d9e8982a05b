// A level scene as its file content/levels/<name>.json describes it. The file lists the scene's
// root objects; each object is a plain group or an instance of a level piece, with its transform,
// the piece's editor fields by name, and its children:
//   { "objects": [ { "name": "Level", "children": [
//       { "template": "Ground", "position": [0, -0.5, 20], "fields": { "size": [6, 1, 40] } } ] } ] }
// Object fields: "name" (required for a group; a piece is named after itself unless given one),
// "template", "position" and "rotation" (Euler degrees) and "scale" as [x, y, z], "active",
// "fields" (pieces only) and "children". The whole file is checked before anything is built.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"
#include "game/frame/PieceFields.h"
#include "game/frame/PieceLibrary.h"

namespace game {

class LevelFile {
public:
    // The root object that the game takes from every level scene.
    static constexpr const char* RootObjectName = "Level";
    // Deeper trees are refused rather than risk the stack on a hostile file.
    static constexpr int MaxDepth = 64;

    struct Object {
        std::string name;
        // Null for a plain group.
        const LevelPiece* piece = nullptr;
        PieceFields fields;
        engine::Vec3 position{0.0f};
        engine::Vec3 rotation{0.0f};
        engine::Vec3 scale{1.0f};
        bool active = true;
        std::vector<Object> children;
    };

    // An unknown template or field, a wrong type, or no root object "Level" is a ContentError
    // naming the file and the JSON path.
    static LevelFile Read(const nlohmann::json& document, const std::string& file,
                          const PieceLibrary& pieces);
    // An unreadable or malformed file is a ContentError too.
    static LevelFile Load(const std::filesystem::path& path, const PieceLibrary& pieces);
    static std::filesystem::path PathOf(const std::filesystem::path& levelsFolder,
                                        std::string_view levelName);

    const std::vector<Object>& Objects() const { return _objects; }
    // Builds every object into the scene; call it while the scene is being built (a scene
    // builder), so that nothing wakes before the whole level exists.
    void Build(engine::Scene& scene) const;

private:
    std::vector<Object> _objects;
};

}  // namespace game
