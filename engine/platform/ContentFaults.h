// The content faults of one run that keep the game from going on as its files say: a settings
// asset, a level file or the terms table that cannot be used. Each fault is logged once, as an
// error, when it is reported. The player is shown nothing (the game stays on its loading screen or
// shows term keys); whoever runs the game reads the faults to end a headless run as a failure.
#pragma once

#include <string>
#include <vector>

namespace engine {

class ContentFaults {
public:
    // Logs the fault and keeps it. The message names the file and, where known, the JSON path.
    void Report(std::string message);

    bool Any() const { return !messages_.empty(); }
    // In the order they were reported.
    const std::vector<std::string>& Messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
};

}  // namespace engine
