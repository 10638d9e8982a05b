// A level piece: an object template that level files place by name, with the editor fields it
// accepts. Building fills a fresh root object from the instance's field values.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/frame/PieceField.h"
#include "game/frame/PieceFields.h"

namespace game {

class LevelPiece {
public:
    using Builder = std::function<void(engine::SceneObject& root, const PieceFields& fields)>;

    LevelPiece(std::string name, std::vector<PieceField> fields, Builder builder);

    const std::string& Name() const { return _name; }
    const std::vector<PieceField>& Fields() const { return _fields; }
    bool HasRequiredFields() const;
    void Build(engine::SceneObject& root, const PieceFields& fields) const { _builder(root, fields); }

private:
    std::string _name;
    std::vector<PieceField> _fields;
    Builder _builder;
};

}  // namespace game
