// The editor field values of one level-piece instance, checked against the piece's fields: every
// declared field has a value of its kind (given by the level, or the piece's own fallback), and
// nothing else is there. Pieces read them by name while they build.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/platform/ContentReader.h"
#include "game/frame/PieceField.h"

namespace game {

class LevelPiece;

class PieceFields {
public:
    // Reads the "fields" object of an instance. A missing required field, an unknown one or a value
    // of the wrong kind is a ContentError naming the file and the JSON path.
    static PieceFields Read(engine::ContentReader& fields, const LevelPiece& piece);
    // The fallbacks alone, for a piece placed without a "fields" object (it has no required field).
    static PieceFields Defaults(const LevelPiece& piece);

    bool GetBool(std::string_view name) const { return Get<bool>(name); }
    int32_t GetInt(std::string_view name) const { return Get<int32_t>(name); }
    float GetFloat(std::string_view name) const { return Get<float>(name); }
    const std::string& GetString(std::string_view name) const { return Get<std::string>(name); }
    const engine::Vec3& GetVector3(std::string_view name) const { return Get<engine::Vec3>(name); }
    const engine::Color& GetColor(std::string_view name) const { return Get<engine::Color>(name); }

private:
    // A piece asking for a field it did not declare, or as another kind, is a programming error.
    template <class T>
    const T& Get(std::string_view name) const;

    std::map<std::string, FieldValue, std::less<>> _values;
};

}  // namespace game
