/*
 * Reads names and colours on top of the content reader's string fields and reports a bad value
 * through FailField with the key. Colours go through ParseColor, which signals bad text with an
 * empty optional and leaves the message to ReadColor.
 */
#include "game/frame/SettingsFields.h"

#include <optional>

namespace game {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

std::optional<engine::Color> ParseColor(std::string_view text) {
    // The size test comes first, so front() is not reached on an empty string, and 7 or 9
    // characters guarantee whole digit pairs after the '#'.
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        return std::nullopt;
    }
    // Alpha starts at 255 and is overwritten only by a fourth pair: "#FF8000" gives 255, 128, 0
    // and keeps 255.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const auto high = HexDigit(text[1 + i * 2]);
        const auto low = HexDigit(text[2 + i * 2]);
        if (!high || !low) {
            return std::nullopt;
        }
        bytes[i] = *high * 16 + *low;
    }
    return engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

std::string ReadName(engine::ContentReader& reader, std::string_view key) {
    auto name = reader.Required<std::string>(key);
    if (name.empty()) {
        reader.FailField(key, "expected a name, got an empty string");
    }
    return name;
}

std::string ReadOptionalName(engine::ContentReader& reader, std::string_view key) {
    auto name = reader.Optional<std::string>(key, "");
    // An absent key also yields "", so Has tells it apart from an empty string that was written
    // out.
    if (name.empty() && reader.Has(key)) {
        reader.FailField(key, "expected a name, got an empty string");
    }
    return name;
}

engine::Color ReadColor(engine::ContentReader& reader, std::string_view key) {
    const auto text = reader.Required<std::string>(key);
    const auto color = ParseColor(text);
    if (!color) {
        // Escaped and cut short: the text is outside input and may hold anything.
        std::string shown =
            nlohmann::json(text).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
        // 36 characters plus the three dots and a new closing quote make exactly 40. The dump is
        // pure ASCII, so the cut cannot split a multi-byte character.
        if (shown.size() > 40) {
            shown = shown.substr(0, 36) + "...\"";
        }
        reader.FailField(key, fmt::format("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got {}", shown));
    }
    // Relies on FailField not returning, since an empty optional must not be dereferenced.
    return *color;
}

}  // namespace game
