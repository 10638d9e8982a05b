// One editor field that a level piece accepts: its name in level files, the kind of value, either
// "required" or the value the piece uses when a level leaves it out, and for numbers (and each
// component of a vector) the range a level may give.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/platform/ContentReader.h"

namespace game {

enum class FieldKind { Bool, Int, Float, String, Vector3, Color };

using FieldValue = std::variant<bool, int32_t, float, std::string, engine::Vec3, engine::Color>;

struct PieceField {
    std::string name;
    FieldKind kind = FieldKind::Float;
    // Empty for a field that every instance must give.
    std::optional<FieldValue> fallback;
    engine::Bounds<float> range;

    static PieceField Required(std::string name, FieldKind kind, engine::Bounds<float> range = {}) {
        return {std::move(name), kind, {}, range};
    }
    static PieceField Optional(std::string name, FieldValue fallback, engine::Bounds<float> range = {});
};

// The kind that a value holds, for checks and messages.
FieldKind KindOf(const FieldValue& value);
const char* KindName(FieldKind kind);

}  // namespace game
