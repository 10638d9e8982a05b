#include "engine/platform/ContentReader.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

using nlohmann::json;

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
        return "." + std::string(key);
    }
    return "[" + json(std::string(key)).dump(-1, ' ', true, json::error_handler_t::replace) + "]";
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

}  // namespace

ContentReader::ContentReader(const json& node, std::string file, std::string path)
    : node_(&node), file_(std::move(file)), path_(std::move(path)) {}

bool ContentReader::Has(std::string_view key) {
    accepted_.emplace(key);
    return node_->is_object() && node_->find(key) != node_->end();
}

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
    if (node_->is_number_unsigned() && node_->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
        FailExpected(fmt::format("an integer from {} to {}", INT64_MIN, INT64_MAX));
    }
    value = node_->get<int64_t>();
}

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

json ParseContent(std::string_view text, const std::string& file) {
    // nlohmann keeps the last of repeated keys without a word; a repeated field in hand-edited
    // content is almost always a mistake, so the parse tracks the path and refuses it.
    struct Level {
        bool object = false;
        std::set<std::string> keys;
        std::string segment;
        std::size_t nextIndex = 0;
    };
    std::vector<Level> levels;
    const auto path = [&levels] {
        std::string result = "$";
        for (const Level& level : levels) {
            result += level.segment;
        }
        return result;
    };
    const auto startElement = [&levels] {
        if (!levels.empty() && !levels.back().object) {
            levels.back().segment = "[" + std::to_string(levels.back().nextIndex++) + "]";
        }
    };
    const json::parser_callback_t watch = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                startElement();
                levels.push_back({event == json::parse_event_t::object_start, {}, {}, 0});
                break;
            case json::parse_event_t::key: {
                Level& level = levels.back();
                const auto& key = parsed.get_ref<const std::string&>();
                level.segment = MemberSegment(key);
                if (!level.keys.insert(key).second) {
                    throw ContentError(file, path(), "field given more than once");
                }
                break;
            }
            case json::parse_event_t::value:
                startElement();
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                levels.pop_back();
                break;
        }
        return true;
    };
    try {
        return json::parse(text, watch);
    } catch (const json::parse_error& error) {
        throw ContentError(file, "", ParseErrorDetail(error));
    }
}

json ReadContentFile(const std::filesystem::path& path) {
    const std::string file = path.string();
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw ContentError(file, "", "is a folder, not a file");
    }
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    if (stream) {
        text << stream.rdbuf();
    }
    if (!stream || stream.bad()) {
        throw ContentError(file, "", "the file cannot be read");
    }
    return ParseContent(text.str(), file);
}

}  // namespace engine
