#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

}  // namespace

DataFolderLock::DataFolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {
    const std::filesystem::path file = folder_ / FileName;
    // Not blocking and not followed: whatever sits in the lock file's place must not hold the
    // start up or lead the game to open something else.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        throw std::runtime_error(
            fmt::format("lock file {} cannot be opened: {}", file.string(), Reason(errno)));
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd_);
        throw std::runtime_error(fmt::format("lock file {} is not a regular file", file.string()));
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        return;
    }
    const int error = errno;
    if (error == EWOULDBLOCK) {
        ::close(fd_);
        throw DataFolderInUse(
            fmt::format("the data folder {} is in use by another copy of the game; close it first, or give "
                        "another folder with --data-dir",
                        folder_.string()));
    }
    // Each copy still writes temporaries of its own, so nothing is overwritten half-way.
    Log::Warning("data folder {} cannot be locked ({}); make sure no other copy of the game uses it",
                 folder_.string(), Reason(error));
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace engine
