#include "game/frame/PieceFields.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/platform/ContentError.h"
#include "engine/platform/ContentReader.h"
#include "game/frame/LevelPiece.h"

namespace game {
namespace {

engine::Bounds<float> ReaderRange(FieldRange range) {
    return {range.min, range.max};
}

// The whole numbers within a field's range; the clamp comes first, so the conversion is always defined.
engine::Bounds<int32_t> WholeRange(FieldRange range) {
    const auto whole = [](double value) {
        return static_cast<int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
    };
    return {whole(std::ceil(range.min)), whole(std::floor(range.max))};
}

template <size_t N>
void ReadComponents(engine::ContentReader& parent, const std::string& name, float (&components)[N],
                    engine::Bounds<std::size_t> count, FieldRange range) {
    size_t index = 0;
    parent.Array(
        name,
        [&](engine::ContentReader& element) { components[index++] = element.As<float>(ReaderRange(range)); },
        count);
}

FieldValue ReadValue(engine::ContentReader& fields, const PieceField& field) {
    switch (field.kind) {
        case FieldKind::Bool:
            return fields.Required<bool>(field.name);
        case FieldKind::Int:
            return fields.Required<int32_t>(field.name, WholeRange(field.range));
        case FieldKind::Float:
            return fields.Required<float>(field.name, ReaderRange(field.range));
        case FieldKind::String:
            return fields.Required<std::string>(field.name);
        case FieldKind::Vector3: {
            float xyz[3] = {};
            ReadComponents(fields, field.name, xyz, {3, 3}, field.range);
            return engine::Vec3(xyz[0], xyz[1], xyz[2]);
        }
        case FieldKind::Color: {
            float rgba[4] = {1.0f, 1.0f, 1.0f, 1.0f};
            ReadComponents(fields, field.name, rgba, {3, 4}, {0.0f, 1.0f});
            return engine::Color{rgba[0], rgba[1], rgba[2], rgba[3]};
        }
        case FieldKind::IntList: {
            std::vector<int32_t> list;
            // An empty list would leave a piece with nothing to build from it.
            fields.Array(field.name,
                         [&](engine::ContentReader& element) {
                             list.push_back(element.As<int32_t>(WholeRange(field.range)));
                         },
                         {1, std::numeric_limits<std::size_t>::max()});
            return list;
        }
    }
    fields.FailField(field.name, "has a kind this build cannot read");
}

}  // namespace

PieceFields PieceFields::Read(engine::ContentReader& fields, const LevelPiece& piece) {
    PieceFields result;
    result._file = fields.File();
    result._path = fields.Path();
    for (const PieceField& field : piece.Fields()) {
        if (field.presence != PieceField::Presence::Required && !fields.Has(field.name)) {
            if (field.fallback) {
                result._values.emplace(field.name, *field.fallback);
            }
        } else {
            result._values.emplace(field.name, ReadValue(fields, field));
        }
    }
    piece.Check(result);
    return result;
}

PieceFields PieceFields::Defaults(const LevelPiece& piece) {
    PieceFields result;
    for (const PieceField& field : piece.Fields()) {
        assert(field.presence != PieceField::Presence::Required &&
               "a piece with required fields needs a \"fields\" object");
        if (field.fallback) {
            result._values.emplace(field.name, *field.fallback);
        }
    }
    return result;
}

void PieceFields::Fail(std::string detail) const {
    throw engine::ContentError(_file, _path, std::move(detail));
}

void PieceFields::FailField(std::string_view name, std::string detail) const {
    throw engine::ContentError(_file, _path + "." + std::string(name), std::move(detail));
}

template <class T>
const T& PieceFields::Get(std::string_view name) const {
    const auto found = _values.find(name);
    assert(found != _values.end() && "the piece reads a field it did not declare, or one the level left out");
    const T* value = std::get_if<T>(&found->second);
    assert(value && "the piece reads a field as another kind than it declared");
    return *value;
}

template const bool& PieceFields::Get<bool>(std::string_view) const;
template const int32_t& PieceFields::Get<int32_t>(std::string_view) const;
template const float& PieceFields::Get<float>(std::string_view) const;
template const std::string& PieceFields::Get<std::string>(std::string_view) const;
template const engine::Vec3& PieceFields::Get<engine::Vec3>(std::string_view) const;
template const engine::Color& PieceFields::Get<engine::Color>(std::string_view) const;
template const std::vector<int32_t>& PieceFields::Get<std::vector<int32_t>>(std::string_view) const;

}  // namespace game
