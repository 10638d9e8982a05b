#include "game/frame/PieceField.h"

#include <type_traits>

namespace game {

static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<size_t>(FieldKind::Bool), FieldValue>, bool>);
static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<size_t>(FieldKind::Int), FieldValue>, int32_t>);
static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<size_t>(FieldKind::Float), FieldValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<size_t>(FieldKind::String), FieldValue>,
                             std::string>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<size_t>(FieldKind::Vector3), FieldValue>,
                             engine::Vec3>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<size_t>(FieldKind::Color), FieldValue>,
                             engine::Color>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<size_t>(FieldKind::IntList), FieldValue>,
                             std::vector<int32_t>>);

PieceField PieceField::Optional(std::string name, FieldValue fallback, FieldRange range) {
    const FieldKind kind = KindOf(fallback);
    return {std::move(name), kind, Presence::Fallback, std::move(fallback), range};
}

FieldKind KindOf(const FieldValue& value) {
    // The variant's alternatives are listed in the order of FieldKind.
    return static_cast<FieldKind>(value.index());
}

const char* KindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool:
            return "a boolean";
        case FieldKind::Int:
            return "an integer";
        case FieldKind::Float:
            return "a number";
        case FieldKind::String:
            return "a string";
        case FieldKind::Vector3:
            return "a vector [x, y, z]";
        case FieldKind::Color:
            return "a colour [r, g, b] or [r, g, b, a]";
        case FieldKind::IntList:
            return "a list of integers";
    }
    return "a value";
}

}  // namespace game
