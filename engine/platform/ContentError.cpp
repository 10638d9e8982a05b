/*
 * Builds the exception text from file, path and detail, dropping the path when it is empty.
 */
#include "engine/platform/ContentError.h"

namespace engine {
namespace {

std::string Compose(const std::string& file, const std::string& path, const std::string& detail) {
    return path.empty() ? file + ": " + detail : file + ": " + path + ": " + detail;
}

}  // namespace

// The base is initialised first, so Compose reads the arguments before they are moved from.
ContentError::ContentError(std::string file, std::string path, std::string detail)
    : std::runtime_error(Compose(file, path, detail)),
      file_(std::move(file)),
      path_(std::move(path)),
      detail_(std::move(detail)) {}

}  // namespace engine
