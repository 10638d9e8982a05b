#include "game/frame/SaveRecordReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Logger.h"

namespace game {
namespace {

// The value as a warning shows it: short scalars verbatim, containers by kind.
std::string Describe(const nlohmann::json& value) {
    if (value.is_object()) {
        return "an object";
    }
    if (value.is_array()) {
        return "an array";
    }
    // Output is pure ASCII and invalid UTF-8 is replaced instead of throwing, so the cut below
    // cannot split a character.
    std::string text = value.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    constexpr std::size_t kLimit = 40;
    // A text of 50 characters shows its first 37 and three dots, 40 in all; one of exactly 40 is
    // shown whole.
    return text.size() > kLimit ? text.substr(0, kLimit - 3) + "..." : text;
}

// The two size results are still whole numbers, just too big to hand over: Int clamps them, while
// enums and list entries reject them.
enum class Whole { Yes, No, TooSmall, TooLarge };

// A whole number of any size, told apart from fractions and from other types.
Whole ReadWhole(const nlohmann::json& value, int64_t& number) {
    // Has to come before the integer test, which is also true for unsigned values; otherwise a
    // number above INT64_MAX would be converted to a wrong signed one.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<uint64_t>();
        if (unsignedValue > static_cast<uint64_t>(INT64_MAX)) {
            return Whole::TooLarge;
        }
        number = static_cast<int64_t>(unsignedValue);
        return Whole::Yes;
    }
    if (value.is_number_integer()) {
        number = value.get<int64_t>();
        return Whole::Yes;
    }
    if (value.is_number_float()) {
        const double real = value.get<double>();
        // A float counts when it has no fraction, so 5.0 reads as 5 while 5.5 is refused.
        // Infinities and NaN are refused as well.
        if (!std::isfinite(real) || std::trunc(real) != real) {
            return Whole::No;
        }
        // Beyond the 32-bit range any record value is clamped, so the exact size does not matter.
        if (real < static_cast<double>(INT32_MIN)) {
            return Whole::TooSmall;
        }
        if (real > static_cast<double>(INT32_MAX)) {
            return Whole::TooLarge;
        }
        number = static_cast<int64_t>(real);
        return Whole::Yes;
    }
    return Whole::No;
}

}  // namespace

SaveRecordReader::SaveRecordReader(const nlohmann::json& node, std::string file, std::string path)
    : _node(&node), _file(std::move(file)), _path(std::move(path)) {}

std::string SaveRecordReader::FieldPath(std::string_view key) const {
    const bool plain = !key.empty() && std::ranges::all_of(key, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (plain) {
        return _path + "." + std::string(key);
    }
    // Names from the file may hold anything; quoted as JSON they cannot garble the log.
    return _path + "[" +
           nlohmann::json(std::string(key)).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace) +
           "]";
}

void SaveRecordReader::Warn(std::string_view key, std::string_view problem) const {
    engine::Logger::Warning(fmt::format("Save data {}: {}: {}", _file, FieldPath(key), problem));
}

const nlohmann::json* SaveRecordReader::Find(std::string_view key) {
    _read.emplace(key);
    if (!_node->is_object()) {
        return nullptr;
    }
    const auto found = _node->find(key);
    if (found == _node->end()) {
        return nullptr;
    }
    return &*found;
}

int32_t SaveRecordReader::Int(std::string_view key, int32_t fallback, int32_t min, int32_t max) {
    const nlohmann::json* value = Find(key);
    if (!value) {
        _missing.emplace_back(key);
        return fallback;
    }
    int64_t number = 0;
    switch (ReadWhole(*value, number)) {
        case Whole::Yes:
            break;
        case Whole::TooSmall:
            number = INT64_MIN;
            break;
        case Whole::TooLarge:
            number = INT64_MAX;
            break;
        case Whole::No:
            Warn(key, fmt::format("{} is not a whole number; using {}", Describe(*value), fallback));
            return fallback;
    }
    if (number < min || number > max) {
        const int32_t clamped = number < min ? min : max;
        Warn(key, fmt::format("{} is outside {} to {}; using {}", Describe(*value), min, max, clamped));
        return clamped;
    }
    return static_cast<int32_t>(number);
}

bool SaveRecordReader::Bool(std::string_view key, bool fallback) {
    const nlohmann::json* value = Find(key);
    if (!value) {
        _missing.emplace_back(key);
        return fallback;
    }
    if (!value->is_boolean()) {
        Warn(key, fmt::format("{} is not true or false; using {}", Describe(*value), fallback));
        return fallback;
    }
    return value->get<bool>();
}

float SaveRecordReader::Float(std::string_view key, float fallback, float min, float max) {
    const nlohmann::json* value = Find(key);
    if (!value) {
        _missing.emplace_back(key);
        return fallback;
    }
    if (!value->is_number() || !(value->get<double>() >= min && value->get<double>() <= max)) {
        Warn(key,
             fmt::format("{} is not a number from {} to {}; using {}", Describe(*value), min, max, fallback));
        return fallback;
    }
    return value->get<float>();
}

engine::Color SaveRecordReader::Color(std::string_view key, engine::Color fallback) {
    const nlohmann::json* value = Find(key);
    if (!value) {
        _missing.emplace_back(key);
        return fallback;
    }
    constexpr double kMost = std::numeric_limits<float>::max();
    const bool channels = value->is_array() && value->size() == 4 &&
                          std::ranges::all_of(*value, [](const nlohmann::json& channel) {
                              return channel.is_number() && std::fabs(channel.get<double>()) <= kMost;
                          });
    if (!channels) {
        Warn(key, fmt::format("{} is not four numbers [r, g, b, a]; using [{}, {}, {}, {}]", Describe(*value),
                              fallback.r, fallback.g, fallback.b, fallback.a));
        return fallback;
    }
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(),
            (*value)[3].get<float>()};
}

std::string SaveRecordReader::String(std::string_view key, std::string fallback, std::size_t maxLength,
                                     bool (*accept)(std::string_view)) {
    const nlohmann::json* value = Find(key);
    if (!value) {
        _missing.emplace_back(key);
        return fallback;
    }
    if (!value->is_string()) {
        Warn(key, fmt::format("{} is not a text; using \"{}\"", Describe(*value), fallback));
        return fallback;
    }
    const auto& text = value->get_ref<const std::string&>();
    if (text.size() > maxLength) {
        Warn(key, fmt::format("a text of {} bytes is longer than {}; using \"{}\"", text.size(), maxLength,
                              fallback));
        return fallback;
    }
    if (accept && !accept(text)) {
        Warn(key, fmt::format("{} is not accepted here; using \"{}\"", Describe(*value), fallback));
        return fallback;
    }
    return text;
}

int32_t SaveRecordReader::EnumNumber(std::string_view key, int32_t fallback, int32_t count) {
    const nlohmann::json* value = Find(key);
    if (!value) {
        _missing.emplace_back(key);
        return fallback;
    }
    int64_t number = 0;
    if (ReadWhole(*value, number) != Whole::Yes || number < 0 || number >= count) {
        Warn(key, fmt::format("{} is not one of the values 0 to {}; using {}", Describe(*value), count - 1,
                              fallback));
        return fallback;
    }
    return static_cast<int32_t>(number);
}

std::vector<int32_t> SaveRecordReader::IntList(std::string_view key, std::vector<int32_t> fallback,
                                               int32_t min, int32_t max, std::size_t maxCount) {
    const nlohmann::json* value = Find(key);
    if (!value) {
        _missing.emplace_back(key);
        return fallback;
    }
    if (!value->is_array()) {
        Warn(key, fmt::format("{} is not a list; using a new list", Describe(*value)));
        return fallback;
    }
    std::vector<int32_t> list;
    std::size_t dropped = 0;
    for (const nlohmann::json& element : *value) {
        if (list.size() == maxCount) {
            Warn(key, fmt::format("{} entries are more than {}; keeping the first {}", value->size(),
                                  maxCount, maxCount));
            break;
        }
        int64_t number = 0;
        if (ReadWhole(element, number) == Whole::Yes && number >= min && number <= max) {
            list.push_back(static_cast<int32_t>(number));
        } else {
            ++dropped;
        }
    }
    if (dropped > 0) {
        Warn(key,
             fmt::format("dropped {} entries that are not whole numbers from {} to {}", dropped, min, max));
    }
    return list;
}

const nlohmann::json* SaveRecordReader::Object(std::string_view key) {
    const nlohmann::json* value = Find(key);
    if (!value) {
        _missing.emplace_back(key);
        return nullptr;
    }
    if (!value->is_object()) {
        Warn(key, fmt::format("{} is not an object; using a new one", Describe(*value)));
        return nullptr;
    }
    return value;
}

SaveRecordReader SaveRecordReader::Nested(const nlohmann::json& node, std::string_view key) const {
    return SaveRecordReader(node, _file, FieldPath(key));
}

void SaveRecordReader::Finish() const {
    // An older record lacks the fields added since; one line says which.
    if (!_missing.empty()) {
        std::string names;
        for (const std::string& name : _missing) {
            names += (names.empty() ? "" : ", ") + name;
        }
        engine::Logger::Warning(
            fmt::format("Save data {}: {}: missing {}; using their new-record values", _file, _path, names));
    }
    if (!_node->is_object()) {
        return;
    }
    // A flood of strange fields gets a few lines and a count, not a line each.
    constexpr std::size_t kNamedLimit = 10;
    std::size_t unknown = 0;
    for (const auto& [name, value] : _node->items()) {
        if (!_read.contains(name) && ++unknown <= kNamedLimit) {
            Warn(name, "unknown field; dropped");
        }
    }
    if (unknown > kNamedLimit) {
        engine::Logger::Warning(fmt::format("Save data {}: {}: {} more unknown fields dropped", _file, _path,
                                            unknown - kNamedLimit));
    }
}

}  // namespace game
