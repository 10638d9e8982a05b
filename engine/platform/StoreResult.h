// The outcome of a write to the player's data: empty error on success, else the reason, naming
// the file. Writes that fail are never reported as done.
#pragma once

#include <string>

namespace engine {

struct StoreResult {
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

}  // namespace engine
