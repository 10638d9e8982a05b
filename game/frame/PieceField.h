// One editor field that a level piece accepts: its name in level files, the kind of value, and
// either "required", the value the piece uses when a level leaves it out, or "alternative" (left
// out unless the level gives it, for pieces that take one of two ways of saying the same thing).
// Numbers (and each component of a vector or element of a list) keep to the range a level may give.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace game {

enum class FieldKind { Bool, Int, Float, String, Vector3, Color, IntList };

using FieldValue =
    std::variant<bool, int32_t, float, std::string, engine::Vec3, engine::Color, std::vector<int32_t>>;

// Inclusive bounds of a number field.
struct FieldRange {
    float min = std::numeric_limits<float>::lowest();
    float max = std::numeric_limits<float>::max();
};

struct PieceField {
    enum class Presence { Required, Fallback, Alternative };

    std::string name;
    FieldKind kind = FieldKind::Float;
    Presence presence = Presence::Required;
    // Set for Presence::Fallback only.
    std::optional<FieldValue> fallback;
    FieldRange range;

    static PieceField Required(std::string name, FieldKind kind, FieldRange range = {}) {
        return {std::move(name), kind, Presence::Required, {}, range};
    }
    static PieceField Optional(std::string name, FieldValue fallback, FieldRange range = {});
    // The piece asks PieceFields::Has, and its check says which combinations a level may give.
    static PieceField Alternative(std::string name, FieldKind kind, FieldRange range = {}) {
        return {std::move(name), kind, Presence::Alternative, {}, range};
    }
};

// The kind that a value holds, for checks and messages.
FieldKind KindOf(const FieldValue& value);
const char* KindName(FieldKind kind);

}  // namespace game
