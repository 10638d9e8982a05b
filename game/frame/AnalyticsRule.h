// Whether the game sends its analytics reports: a release build always does; a development build
// only while the debug menu's analytics switch is on, which it is not at program start.
#pragma once

#include "game/frame/DevelopmentBuild.h"

namespace game {

class AnalyticsRule {
public:
    AnalyticsRule() = delete;

    // The debug menu's analytics switch; the menu's toggle writes it.
    static inline bool SendGAEvent = false;

    static constexpr bool IsAllowed(bool developmentBuild, bool sendGAEvent) {
        return !developmentBuild || sendGAEvent;
    }
    static bool IsAllowed() { return IsAllowed(DevelopmentBuild::IsOn(), SendGAEvent); }
};

}  // namespace game
