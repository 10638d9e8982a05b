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

// A read-only lock file still takes a lock.
int OpenLockFile(const std::filesystem::path& file) {
    // Not blocking and not followed: whatever sits in the lock file's place must not hold the
    // start up or lead the game to open something else.
    constexpr int kFlags = O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (fd >= 0 || (errno != EACCES && errno != EROFS && errno != EPERM)) {
        return fd;
    }
    return ::open(file.c_str(), O_RDONLY | kFlags);
}

}  // namespace

DataFolderLock::DataFolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {
    const std::filesystem::path file = folder_ / FileName;
    fd_ = OpenLockFile(file);
    if (fd_ < 0) {
        const int error = errno;
        if (error != ENOENT && error != EACCES && error != EROFS) {
            throw std::runtime_error(
                fmt::format("lock file {} cannot be opened: {}", file.string(), Reason(error)));
        }
        // A folder the game cannot write to: nothing can be saved there, so it plays on (its saves
        // report their failure) without the lock.
        Log::Warning("data folder {} cannot be locked: {} cannot be made ({})", folder_.string(),
                     file.string(), Reason(error));
        return;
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
