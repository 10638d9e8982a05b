/*
 * Matches the game time of each drawn frame against what is still to be written. Deliver settles
 * the screenshot first and the sequence second; both share one picture, read at most once per call
 * and only when something is due. A request's optional is emptied when its work is done, which is
 * what Finished looks at. The sequence counts its due times from the frame it really started on,
 * not from the time asked for.
 */
#include "app/CapturePlan.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/Log.h"

namespace app {
namespace {

// Frame times add up steps of 1/60 s, which a double cannot hold exactly: a picture due at 2 s
// must not slip to the frame after the one at 1.99999999.
constexpr double TimeTolerance = 1e-6;

// A screen has no see-through parts, whatever alpha the drawing left behind.
void MakeOpaque(engine::gfx::Image& image) {
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            engine::gfx::Image::Pixel pixel = image.At(x, y);
            pixel[3] = 255;
            image.Set(x, y, pixel);
        }
    }
}

// frame_00000.png on.
std::filesystem::path FramePath(const std::filesystem::path& folder, int index) {
    return folder / fmt::format("frame_{:05}.png", index);
}

}  // namespace

CapturePlan::CapturePlan(const AppOptions& options)
    : screenshot_(options.screenshot), frames_(options.frames) {}

bool CapturePlan::Deliver(double gameTime, const std::function<engine::gfx::Image()>& read,
                          std::string& error) {
    std::optional<engine::gfx::Image> image;
    const auto picture = [&]() -> engine::gfx::Image& {
        if (!image) {
            image = read();
            MakeOpaque(*image);
        }
        return *image;
    };

    if (screenshot_ && gameTime + TimeTolerance >= screenshot_->atSeconds) {
        // The path is copied first because the reset destroys the request that holds it. Resetting
        // before the save means the screenshot is tried only once.
        const std::filesystem::path path = screenshot_->path;
        screenshot_.reset();
        if (!picture().SavePng(path, error)) {
            frames_.reset();
            return false;
        }
        engine::Log::Info("Wrote {} ({} x {}) at {:.3f} s of game time", path.string(), picture().Width(),
                          picture().Height(), gameTime);
    }
    if (frames_ && (sequenceStart_ || gameTime + TimeTolerance >= frames_->fromSeconds)) {
        if (!sequenceStart_) {
            // A folder that already exists is no error here, so `made` is set only when there is
            // no folder to write into.
            std::error_code made;
            std::filesystem::create_directories(frames_->folder, made);
            if (made) {
                error =
                    fmt::format("the folder {} cannot be made: {}", frames_->folder.string(), made.message());
                frames_.reset();
                return false;
            }
            sequenceStart_ = gameTime;
        }
        const int count = frames_->FrameCount();
        // One late frame can owe several pictures. At 30 per second from 2.0 s, pictures 1, 2 and
        // 3 are due at 2.033, 2.067 and 2.1 s; if the next frame comes at 2.1 s, all three are
        // written from it.
        while (written_ < count &&
               gameTime + TimeTolerance >=
                   *sequenceStart_ + written_ / static_cast<double>(frames_->framesPerSecond)) {
            if (!picture().SavePng(FramePath(frames_->folder, written_), error)) {
                frames_.reset();
                return false;
            }
            ++written_;
        }
        if (written_ >= count) {
            engine::Log::Info("Wrote {} frames into {}, {} per second from {:.3f} s of game time", written_,
                              frames_->folder.string(), frames_->framesPerSecond, *sequenceStart_);
            frames_.reset();
        }
    }
    return true;
}

}  // namespace app
