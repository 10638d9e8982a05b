#include "engine/platform/ContentReader.h"

#include <fmt/format.h>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/platform/RegularFile.h"

namespace engine {
namespace {

using nlohmann::json;

// Decides whether a key can follow a dot in a path. The casts matter because the cctype functions
// are undefined for negative char values.
bool IsIdentifier(std::string_view key) {
    if (key.empty() || std::isdigit(static_cast<unsigned char>(key.front()))) {
        return false;
    }
    for (const char c : key) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

std::string MemberSegment(std::string_view key) {
    if (IsIdentifier(key)) {
        return fmt::format(".{}", key);
    }
    return fmt::format("[{}]", json(std::string(key)).dump(-1, ' ', true, json::error_handler_t::replace));
}

// The offending value as the message shows it: short scalars verbatim, containers by kind.
std::string Describe(const json& node) {
    if (node.is_object()) {
        return "an object";
    }
    if (node.is_array()) {
        return "an array";
    }
    std::string text = node.dump(-1, ' ', true, json::error_handler_t::replace);
    constexpr std::size_t kLimit = 40;
    // A longer string keeps 36 characters, then three dots and a closing quote, making exactly 40.
    // The dump is pure ASCII, so the cut cannot split a multi-byte character.
    if (text.size() > kLimit) {
        text = text.substr(0, kLimit - 4) + (node.is_string() ? "...\"" : "...");
    }
    return text;
}

// nlohmann's message reads "[json.exception.parse_error.101] parse error at line 3, column 5: ...";
// the file name takes the place of its prefix.
std::string ParseErrorDetail(const json::parse_error& error) {
    std::string_view text = error.what();
    constexpr std::string_view kMarker = "parse error";
    if (const auto at = text.find(kMarker); at != std::string_view::npos) {
        text.remove_prefix(at + kMarker.size());
    }
    for (const std::string_view lead : {" at ", ": "}) {
        if (text.starts_with(lead)) {
            text.remove_prefix(lead.size());
        }
    }
    return std::string(text);
}

// Builds the document from the parser's events. nlohmann's own callback parser rescans the
// parent container after every object it closes, which makes wide documents quadratic; this
// builder does constant work per event apart from the insertion into the object's own map,
// which is also where a repeated field shows.
class DocumentBuilder {
public:
    DocumentBuilder(const std::string& file, std::size_t maxDepth) : file_(file), maxDepth_(maxDepth) {}

    json Take() { return std::move(root_); }

    bool null() { return Place(nullptr); }
    bool boolean(bool value) { return Place(value); }
    bool number_integer(json::number_integer_t value) { return Place(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Place(value); }
    bool number_float(json::number_float_t value, const std::string&) { return Place(value); }
    bool string(std::string& value) { return Place(std::move(value)); }
    bool binary(json::binary_t&) { return Fail("binary values are not JSON"); }

    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        Level& level = open_.back();
        const auto [slot, added] = level.container->get_ref<json::object_t&>().try_emplace(std::move(name));
        level.key = &slot->first;
        level.slot = &slot->second;
        if (!added) {
            return Fail("field given more than once");
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& fault) {
        if (const auto* syntax = dynamic_cast<const json::parse_error*>(&fault)) {
            throw ContentError(file_, "", ParseErrorDetail(*syntax));
        }
        // The lexer reads numbers past the range of a double (1e999, a 400-digit integer) as
        // infinity and stops there; the value is as unusable as any other bad one.
        constexpr std::size_t kShown = 40;
        const std::string shown = token.size() > kShown ? token.substr(0, kShown - 3) + "..." : token;
        return Fail(fmt::format("the number {} is beyond the range of a double", shown));
    }

private:
    struct Level {
        json* container;
        // The field being read when the container is an object.
        const std::string* key = nullptr;
        json* slot = nullptr;
    };

    // Containers below the innermost hold the element being read as their last one; the
    // innermost array is about to receive its next.
    std::string CurrentPath() const {
        std::string path = "$";
        for (std::size_t depth = 0; depth < open_.size(); ++depth) {
            const Level& level = open_[depth];
            if (level.container->is_object()) {
                path += level.key ? MemberSegment(*level.key) : "";
            } else {
                const std::size_t size = level.container->size();
                path += fmt::format("[{}]", depth + 1 == open_.size() ? size : size - 1);
            }
        }
        return path;
    }

    [[noreturn]] bool Fail(std::string detail) const {
        throw ContentError(file_, CurrentPath(), std::move(detail));
    }

    json* Store(json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Level& level = open_.back();
        if (level.container->is_array()) {
            level.container->get_ref<json::array_t&>().push_back(std::move(value));
            return &level.container->back();
        }
        *level.slot = std::move(value);
        return level.slot;
    }

    bool Place(json value) {
        Store(std::move(value));
        return true;
    }

    bool Open(json container) {
        if (open_.size() >= maxDepth_) {
            Fail(fmt::format("nested more than {} deep", maxDepth_));
        }
        // Elements of a container never move while a child of it is open: only the innermost
        // container grows.
        open_.push_back({Store(std::move(container))});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    const std::string& file_;
    std::size_t maxDepth_;
    json root_;
    std::vector<Level> open_;
};

}  // namespace

// Only the address of the node is kept, so the JSON document must outlive this reader and those
// made from it.
ContentReader::ContentReader(const json& node, std::string file, std::string path)
    : node_(&node), file_(std::move(file)), path_(std::move(path)) {}

bool ContentReader::Has(std::string_view key) {
    accepted_.emplace(key);
    return node_->is_object() && node_->find(key) != node_->end();
}

// Only absence counts as missing: a field holding null is returned, and a later typed read refuses
// it.
ContentReader ContentReader::RequiredChild(std::string_view key) {
    auto child = OptionalChild(key);
    if (!child) {
        throw ContentError(file_, MemberPath(key), "missing required field");
    }
    return std::move(*child);
}

std::optional<ContentReader> ContentReader::OptionalChild(std::string_view key) {
    ExpectObject();
    asked_.emplace(key);
    accepted_.emplace(key);
    const auto found = node_->find(key);
    if (found == node_->end()) {
        return std::nullopt;
    }
    return ContentReader(*found, file_, MemberPath(key));
}

std::string ContentReader::MemberPath(std::string_view key) const {
    return path_ + MemberSegment(key);
}

void ContentReader::ExpectObject() const {
    if (!node_->is_object()) {
        FailExpected("an object");
    }
}

// Both bounds are inclusive. Equal bounds are worded as an exact count, and the largest size_t as
// no upper limit.
void ContentReader::ExpectArray(Bounds<std::size_t> count) const {
    if (!node_->is_array()) {
        FailExpected("an array");
    }
    const std::size_t size = node_->size();
    if (size < count.min || size > count.max) {
        if (count.min == count.max) {
            Fail(fmt::format("expected {} elements, got {}", count.min, size));
        }
        if (count.max == std::numeric_limits<std::size_t>::max()) {
            Fail(fmt::format("expected at least {} elements, got {}", count.min, size));
        }
        Fail(fmt::format("expected {} to {} elements, got {}", count.min, count.max, size));
    }
}

void ContentReader::Finish() const {
    if (!node_->is_object()) {
        return;
    }
    for (const auto& [name, value] : node_->items()) {
        if (asked_.contains(name)) {
            continue;
        }
        std::string detail = "unknown field";
        if (!accepted_.empty()) {
            std::string known;
            for (const auto& field : accepted_) {
                known += (known.empty() ? "" : ", ") + field;
            }
            detail += " (known fields: " + known + ")";
        }
        FailField(name, std::move(detail));
    }
}

void ContentReader::Fail(std::string detail) const {
    throw ContentError(file_, path_, std::move(detail));
}

void ContentReader::FailField(std::string_view key, std::string detail) const {
    throw ContentError(file_, MemberPath(key), std::move(detail));
}

void ContentReader::FailExpected(std::string_view expected) const {
    Fail(fmt::format("expected {}, got {}", expected, Describe(*node_)));
}

// With NameOrNumber, choices low=0 and high=1 and the value 7 read "expected one of low (0), high
// (1), got 7".
void ContentReader::FailEnum(const std::vector<std::pair<std::string_view, int64_t>>& choices,
                             EnumForm form) const {
    std::string expected = "one of ";
    for (std::size_t i = 0; i < choices.size(); ++i) {
        expected += (i == 0 ? "" : ", ") + std::string(choices[i].first);
        if (form == EnumForm::NameOrNumber) {
            expected += fmt::format(" ({})", choices[i].second);
        }
    }
    FailExpected(expected);
}

void ContentReader::ReadScalar(bool& value) const {
    if (!node_->is_boolean()) {
        FailExpected("a boolean");
    }
    value = node_->get<bool>();
}

void ContentReader::ReadScalar(int64_t& value) const {
    if (!node_->is_number_integer()) {
        FailExpected("an integer");
    }
    // Values above INT64_MAX are stored unsigned and would turn negative in the conversion, so
    // 9223372036854775808 is refused here.
    if (node_->is_number_unsigned() && node_->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
        FailExpected(fmt::format("an integer from {} to {}", INT64_MIN, INT64_MAX));
    }
    value = node_->get<int64_t>();
}

// Reads through 64 bits so that 2147483648 is reported as out of range instead of wrapping.
void ContentReader::ReadScalar(int32_t& value) const {
    int64_t wide = 0;
    ReadScalar(wide);
    if (wide < INT32_MIN || wide > INT32_MAX) {
        FailExpected(fmt::format("an integer from {} to {}", INT32_MIN, INT32_MAX));
    }
    value = static_cast<int32_t>(wide);
}

void ContentReader::ReadScalar(double& value) const {
    if (!node_->is_number()) {
        FailExpected("a number");
    }
    value = node_->get<double>();
    if (!std::isfinite(value)) {
        FailExpected("a finite number");
    }
}

void ContentReader::ReadScalar(float& value) const {
    double wide = 0.0;
    ReadScalar(wide);
    // Checked while still a double, because narrowing an out-of-range value such as 1e39 is
    // undefined. Ordinary rounding to float is accepted.
    if (std::fabs(wide) > std::numeric_limits<float>::max()) {
        FailExpected("a number within the range of a float");
    }
    value = static_cast<float>(wide);
}

void ContentReader::ReadScalar(std::string& value) const {
    if (!node_->is_string()) {
        FailExpected("a string");
    }
    value = node_->get<std::string>();
}

json ParseContent(std::string_view text, const std::string& file, ContentLimits limits) {
    if (text.size() > limits.maxBytes) {
        throw ContentError(
            file, "",
            fmt::format("{} bytes are more than the {} a file may hold", text.size(), limits.maxBytes));
    }
    DocumentBuilder builder(file, limits.maxDepth);
    json::sax_parse(text, &builder);
    return builder.Take();
}

json ReadContentFile(const std::filesystem::path& path, ContentLimits limits) {
    const std::string file = path.string();
    RegularFileRead read = ReadRegularFile(path, limits.maxBytes);
    switch (read.outcome) {
        case RegularFileRead::Outcome::Read:
            break;
        case RegularFileRead::Outcome::TooLarge:
            throw ContentError(file, "", read.reason);
        case RegularFileRead::Outcome::Unreadable:
        case RegularFileRead::Outcome::Absent:
            throw ContentError(file, "", "the file cannot be read: " + read.reason);
    }
    const std::string& text = read.text;
    return ParseContent(text, file, limits);
}

}  // namespace engine
