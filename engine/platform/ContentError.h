// The error of a content or save file that cannot be used: it names the file and the JSON path of
// the offending value, so that whoever edits the file can find the fault at once.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
public:
    // `path` is a JSON path such as "$.phases[2].threshold", or empty for faults of the whole file
    // (unreadable, malformed), whose detail then carries the line and column where known.
    ContentError(std::string file, std::string path, std::string detail);

    const std::string& File() const { return file_; }
    const std::string& Path() const { return path_; }
    const std::string& Detail() const { return detail_; }
    // The message without the file name, for texts that name the file themselves.
    std::string PathAndDetail() const { return path_.empty() ? detail_ : path_ + ": " + detail_; }

private:
    std::string file_;
    std::string path_;
    std::string detail_;
};

}  // namespace engine
