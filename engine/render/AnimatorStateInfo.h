// What an animator reports about a state it is playing: which state, and how far into it.
#pragma once

#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    // Animator::StringToHash of the state's name; 0 when no state is playing.
    int nameHash = 0;
    // Animator::StringToHash of "<layer name>.<state name>".
    int fullPathHash = 0;
    // Cycles played since the state was entered: the integer part counts completed loops.
    float normalizedTime = 0.0f;
    // Seconds of one cycle.
    float length = 0.0f;
    float speed = 1.0f;

    // True for the state's own name or its "<layer name>.<state name>" path.
    bool IsName(std::string_view name) const;
};

}  // namespace engine
