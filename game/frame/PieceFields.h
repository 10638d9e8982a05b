// The editor field values of one level-piece instance, checked against the piece's fields: every
// declared field has a value of its kind (given by the level, or the piece's own fallback) unless
// it is an alternative the level left out, and nothing else is there. Pieces read them by name
// while they build; a piece's check reads them while the level file is read, and reports a
// combination it refuses through Fail, which names the file and the JSON path.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/PieceField.h"

namespace engine {
class ContentReader;
}

namespace game {

class LevelPiece;

class PieceFields {
public:
    // Reads the "fields" object of an instance, then runs the piece's check. A missing required
    // field, an unknown one, a value of the wrong kind or one the check refuses is a ContentError
    // naming the file and the JSON path.
    static PieceFields Read(engine::ContentReader& fields, const LevelPiece& piece);
    // The fallbacks alone, for a piece placed without a "fields" object (it has no required field).
    static PieceFields Defaults(const LevelPiece& piece);

    // False only for an alternative field that the level left out.
    bool Has(std::string_view name) const { return _values.contains(name); }
    bool GetBool(std::string_view name) const { return Get<bool>(name); }
    int32_t GetInt(std::string_view name) const { return Get<int32_t>(name); }
    float GetFloat(std::string_view name) const { return Get<float>(name); }
    const std::string& GetString(std::string_view name) const { return Get<std::string>(name); }
    const engine::Vec3& GetVector3(std::string_view name) const { return Get<engine::Vec3>(name); }
    const engine::Color& GetColor(std::string_view name) const { return Get<engine::Color>(name); }
    const std::vector<int32_t>& GetIntList(std::string_view name) const {
        return Get<std::vector<int32_t>>(name);
    }

    // For a piece's check: the fields object as a whole, or one field of it, is at fault.
    [[noreturn]] void Fail(std::string detail) const;
    [[noreturn]] void FailField(std::string_view name, std::string detail) const;

private:
    // A piece asking for a field it did not declare, or as another kind, is a programming error.
    template <class T>
    const T& Get(std::string_view name) const;

    std::map<std::string, FieldValue, std::less<>> _values;
    // Where the values came from, for the check's messages.
    std::string _file;
    std::string _path;
};

}  // namespace game
