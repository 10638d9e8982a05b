// Reads a save record leniently, field by field. A save record is the player's progress, so one
// bad value must not cost the rest: a field that is missing, of the wrong type or out of range
// takes its new-record value (or the nearest value in range) with a warning that names the file
// and the field, and reading goes on. Fields nobody reads are reported and dropped.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class SaveRecordReader {
public:
    // The node must outlive the reader; `path` is its JSON path within `file`.
    SaveRecordReader(const nlohmann::json& node, std::string file, std::string path = "$");

    // A number beyond the range is clamped to it.
    int32_t Int(std::string_view key, int32_t fallback, int32_t min = INT32_MIN, int32_t max = INT32_MAX);
    bool Bool(std::string_view key, bool fallback);
    // A number outside [min, max] takes the fallback.
    float Float(std::string_view key, float fallback, float min, float max);
    // Four numbers [r, g, b, a]; anything else takes the fallback.
    engine::Color Color(std::string_view key, engine::Color fallback);
    // A text longer than maxLength bytes takes the fallback; `accept` may refuse others.
    std::string String(std::string_view key, std::string fallback, std::size_t maxLength,
                       bool (*accept)(std::string_view) = nullptr);
    // An enumeration stored as its number: numbers outside [0, count) take the fallback.
    template <class E>
    E Enum(std::string_view key, E fallback, int32_t count) {
        return static_cast<E>(EnumNumber(key, static_cast<int32_t>(fallback), count));
    }
    // Elements that are not whole numbers in range are dropped; beyond maxCount the rest is dropped.
    std::vector<int32_t> IntList(std::string_view key, std::vector<int32_t> fallback, int32_t min,
                                 int32_t max, std::size_t maxCount);
    // The object under the key, or null (with a warning unless it is absent) when it is not one.
    const nlohmann::json* Object(std::string_view key);

    // A reader of `node`, a value found under `key` of this record, with the path to match.
    SaveRecordReader Nested(const nlohmann::json& node, std::string_view key) const;

    // Warns about the fields that were missing and those that were not read.
    void Finish() const;

    std::string FieldPath(std::string_view key) const;
    void Warn(std::string_view key, std::string_view problem) const;

private:
    const nlohmann::json* Find(std::string_view key);
    int32_t EnumNumber(std::string_view key, int32_t fallback, int32_t count);

    const nlohmann::json* _node;
    std::string _file;
    std::string _path;
    std::set<std::string, std::less<>> _read;
    std::vector<std::string> _missing;
};

}  // namespace game
