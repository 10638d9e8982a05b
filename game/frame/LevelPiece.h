// A level piece: an object template that level files place by name, with the editor fields it
// accepts. Building fills a fresh root object from the instance's field values. A piece whose
// fields depend on one another (one of two ways to give a size, say) also has a check, run while
// the level file is read, so that a refused combination stops the file before anything is built.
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
    // Calls fields.Fail or fields.FailField for a combination the piece cannot build.
    using FieldCheck = std::function<void(const PieceFields& fields)>;

    LevelPiece(std::string name, std::vector<PieceField> fields, Builder builder, FieldCheck check = {});

    const std::string& Name() const { return _name; }
    const std::vector<PieceField>& Fields() const { return _fields; }
    // True when an instance must have a "fields" object: some field is required, or the check
    // decides what must be given.
    bool NeedsFields() const;
    void Check(const PieceFields& fields) const {
        if (_check) {
            _check(fields);
        }
    }
    void Build(engine::SceneObject& root, const PieceFields& fields) const { _builder(root, fields); }

private:
    std::string _name;
    std::vector<PieceField> _fields;
    Builder _builder;
    FieldCheck _check;
};

}  // namespace game
