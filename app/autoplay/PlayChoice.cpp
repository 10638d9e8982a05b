#include "app/autoplay/PlayChoice.h"

#include <fmt/format.h>

namespace app {
namespace {

constexpr std::string_view VideoPrefix = "video:";

}  // namespace

std::string PlayChoice::Text() const {
    switch (kind) {
        case Kind::Plain:
            return "plain";
        case Kind::Video:
            return fmt::format("{}{}", VideoPrefix, multiplier);
        case Kind::Revive:
            return "revive";
        case Kind::Retry:
            return "retry";
    }
    return "plain";
}

std::optional<PlayChoice> PlayChoice::Parse(std::string_view text) {
    if (text == "plain") {
        return PlayChoice{Kind::Plain};
    }
    if (text == "revive") {
        return PlayChoice{Kind::Revive};
    }
    if (text == "retry") {
        return PlayChoice{Kind::Retry};
    }
    // The gauge pays x2 to x5.
    if (text.size() == VideoPrefix.size() + 1 && text.starts_with(VideoPrefix)) {
        const char digit = text.back();
        if (digit >= '2' && digit <= '5') {
            return PlayChoice{Kind::Video, digit - '0'};
        }
    }
    return std::nullopt;
}

}  // namespace app
