// The pictures a run writes and when: a screenshot at a game time, a numbered PNG sequence at a
// steady rate of game time, or both. After each drawn frame the loop hands the plan the frame's
// game time and a way to read the picture; the plan writes whatever has come due.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "engine/gfx/Image.h"

namespace app {

class CapturePlan {
public:
    explicit CapturePlan(const AppOptions& options);

    // Everything asked for has been written (at once, when nothing was asked for).
    bool Finished() const { return !screenshot_ && !frames_; }
    // Reads the picture only when something is due. A picture is due in the first frame at or
    // past its time; a sequence frame that more than one picture falls in is written for each, so
    // that the sequence keeps its timing. False with the reason in `error`, naming the file, when
    // one cannot be written; nothing more is written then.
    bool Deliver(double gameTime, const std::function<engine::gfx::Image()>& read, std::string& error);

private:
    std::optional<ScreenshotRequest> screenshot_;
    std::optional<FrameSequenceRequest> frames_;
    std::optional<double> sequenceStart_;
    int written_ = 0;
};

}  // namespace app
