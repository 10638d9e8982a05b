// Reads outside JSON (settings assets, level files, save records) field by field, with the type,
// range or enumeration names that the format expects. Every fault throws a ContentError naming the
// file and the JSON path. A field that no reader asked for is rejected when a reader finishes, so a
// misspelt name never passes as a silent default.
#pragma once

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform/ContentError.h"

namespace engine {

// Inclusive bounds of a number, or of the length of an array.
template <class T>
struct Bounds {
    T min = std::numeric_limits<T>::lowest();
    T max = std::numeric_limits<T>::max();
};

// One spelling of an enumeration value as it appears in content.
template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

// Some formats store an enumeration as its number as well as by name.
enum class EnumForm { NameOnly, NameOrNumber };

template <class T>
concept ContentScalar = std::same_as<T, bool> || std::same_as<T, int32_t> || std::same_as<T, int64_t> ||
    std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string>;

template <class T>
concept ContentNumber = ContentScalar<T> && std::is_arithmetic_v<T> && !std::same_as<T, bool>;

class ContentReader {
public:
    // The node must outlive the reader. `path` is the JSON path of `node` within `file`.
    ContentReader(const nlohmann::json& node, std::string file, std::string path = "$");
    ContentReader(nlohmann::json&&, std::string, std::string = "$") = delete;

    const nlohmann::json& Node() const { return *node_; }
    const std::string& File() const { return file_; }
    const std::string& Path() const { return path_; }
    // Looks without claiming the field: an unread field still counts as unknown. The key joins the
    // fields that an unknown field's message lists, since the format accepts it here.
    bool Has(std::string_view key);

    // This node itself as a scalar.
    template <ContentScalar T>
    T As() const {
        T value{};
        ReadScalar(value);
        return value;
    }
    template <ContentNumber T>
    T As(Bounds<T> bounds) const {
        const T value = As<T>();
        if (value < bounds.min || value > bounds.max) {
            FailExpected(fmt::format("a value from {} to {}", bounds.min, bounds.max));
        }
        return value;
    }
    template <class E>
    E AsEnum(std::span<const EnumName<E>> names, EnumForm form = EnumForm::NameOnly) const {
        if (node_->is_string()) {
            const auto& text = node_->get_ref<const std::string&>();
            for (const auto& entry : names) {
                if (entry.name == text) {
                    return entry.value;
                }
            }
        } else if (form == EnumForm::NameOrNumber && node_->is_number_integer() &&
                   !(node_->is_number_unsigned() && node_->get<uint64_t>() > INT64_MAX)) {
            const auto number = node_->get<int64_t>();
            for (const auto& entry : names) {
                if (static_cast<int64_t>(entry.value) == number) {
                    return entry.value;
                }
            }
        }
        std::vector<std::pair<std::string_view, int64_t>> choices;
        for (const auto& entry : names) {
            choices.emplace_back(entry.name, static_cast<int64_t>(entry.value));
        }
        FailEnum(choices, form);
    }

    // Fields of this object node.
    template <ContentScalar T>
    T Required(std::string_view key) {
        return RequiredChild(key).template As<T>();
    }
    template <ContentNumber T>
    T Required(std::string_view key, Bounds<T> bounds) {
        return RequiredChild(key).template As<T>(bounds);
    }
    template <ContentScalar T>
    T Optional(std::string_view key, std::type_identity_t<T> fallback) {
        const auto child = OptionalChild(key);
        return child ? child->template As<T>() : fallback;
    }
    template <ContentNumber T>
    T Optional(std::string_view key, std::type_identity_t<T> fallback, Bounds<T> bounds) {
        const auto child = OptionalChild(key);
        return child ? child->template As<T>(bounds) : fallback;
    }
    template <class E>
    E RequiredEnum(std::string_view key, std::span<const EnumName<E>> names,
                   EnumForm form = EnumForm::NameOnly) {
        return RequiredChild(key).AsEnum(names, form);
    }
    template <class E>
    E OptionalEnum(std::string_view key, E fallback, std::span<const EnumName<E>> names,
                   EnumForm form = EnumForm::NameOnly) {
        const auto child = OptionalChild(key);
        return child ? child->AsEnum(names, form) : fallback;
    }

    // A nested object: `read(ContentReader&)` reads its fields, then its unknown fields are rejected.
    template <class F>
    void Object(std::string_view key, F&& read) {
        auto child = RequiredChild(key);
        ReadObject(child, read);
    }
    // False, with `read` not called, when the field is absent.
    template <class F>
    bool OptionalObject(std::string_view key, F&& read) {
        auto child = OptionalChild(key);
        if (child) {
            ReadObject(*child, read);
        }
        return child.has_value();
    }
    // A nested array: `read(ContentReader&)` is called for each element in order.
    template <class F>
    void Array(std::string_view key, F&& read, Bounds<std::size_t> count = {}) {
        RequiredChild(key).ForEachElement(read, count);
    }
    template <class F>
    bool OptionalArray(std::string_view key, F&& read, Bounds<std::size_t> count = {}) {
        auto child = OptionalChild(key);
        if (child) {
            child->ForEachElement(read, count);
        }
        return child.has_value();
    }

    // This node as an array: `read(ContentReader&)` for each element; object elements must have
    // no unknown fields.
    template <class F>
    void ForEachElement(F&& read, Bounds<std::size_t> count = {}) const {
        ExpectArray(count);
        for (std::size_t index = 0; index < node_->size(); ++index) {
            ContentReader element((*node_)[index], file_, path_ + "[" + std::to_string(index) + "]");
            read(element);
            element.Finish();
        }
    }
    // This node as an object whose field names are data (a dictionary):
    // `read(const std::string& name, ContentReader& value)` for each field; all count as known.
    template <class F>
    void ForEachField(F&& read) {
        ExpectObject();
        for (const auto& [name, value] : node_->items()) {
            asked_.insert(name);
            ContentReader field(value, file_, MemberPath(name));
            read(name, field);
            field.Finish();
        }
    }

    // Rejects the first field of this object node that no one asked for. Nested readers handed
    // out by this reader finish by themselves; the owner of a top-level reader calls this.
    void Finish() const;

    // For checks of the format's own rules (ascending thresholds, unique names...).
    [[noreturn]] void Fail(std::string detail) const;
    [[noreturn]] void FailField(std::string_view key, std::string detail) const;

private:
    ContentReader RequiredChild(std::string_view key);
    std::optional<ContentReader> OptionalChild(std::string_view key);
    std::string MemberPath(std::string_view key) const;
    void ExpectObject() const;
    void ExpectArray(Bounds<std::size_t> count) const;
    template <class F>
    static void ReadObject(ContentReader& child, F& read) {
        child.ExpectObject();
        read(child);
        child.Finish();
    }

    void ReadScalar(bool& value) const;
    void ReadScalar(int32_t& value) const;
    void ReadScalar(int64_t& value) const;
    void ReadScalar(float& value) const;
    void ReadScalar(double& value) const;
    void ReadScalar(std::string& value) const;

    [[noreturn]] void FailExpected(std::string_view expected) const;
    [[noreturn]] void FailEnum(const std::vector<std::pair<std::string_view, int64_t>>& choices,
                               EnumForm form) const;

    const nlohmann::json* node_;
    std::string file_;
    std::string path_;
    // Fields read (or asked for and absent): they pass Finish.
    std::set<std::string, std::less<>> asked_;
    // Every field this node was asked about, read or only looked at: what it accepts.
    std::set<std::string, std::less<>> accepted_;
};

// What one parse accepts at most. Outside text past these is refused before it can cost memory,
// time or stack in whoever walks the document later.
struct ContentLimits {
    std::size_t maxBytes;
    std::size_t maxDepth;
};
// Save records are small and flat: a player's record is a few kilobytes, three levels deep.
inline constexpr ContentLimits RecordLimits{4u << 20, 32};
// Content files hold a level's object tree: LevelFile's 64 levels of children take about 135
// levels of JSON.
inline constexpr ContentLimits ContentFileLimits{16u << 20, 160};

// Parses content text. A malformed text, a number no double can hold, a field given twice in one
// object or a text past the limits is a ContentError naming `file` (and the line and column, or
// the JSON path of the offending value).
nlohmann::json ParseContent(std::string_view text, const std::string& file,
                            ContentLimits limits = RecordLimits);
// Reads and parses a content file; an unreadable file is a ContentError too.
nlohmann::json ReadContentFile(const std::filesystem::path& path, ContentLimits limits = ContentFileLimits);

}  // namespace engine
