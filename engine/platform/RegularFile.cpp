#include "engine/platform/RegularFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace engine {
namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

}  // namespace

RegularFileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Not blocking: opening a FIFO would wait for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return {RegularFileRead::Outcome::Absent, {}, "the file does not exist"};
        }
        return {RegularFileRead::Outcome::Unreadable, {}, Reason(errno)};
    }
    RegularFileRead result{RegularFileRead::Outcome::Read, {}, {}};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result = {RegularFileRead::Outcome::Unreadable, {}, Reason(errno)};
    } else if (S_ISDIR(info.st_mode)) {
        result = {RegularFileRead::Outcome::Unreadable, {}, "is a folder, not a file"};
    } else if (!S_ISREG(info.st_mode)) {
        result = {RegularFileRead::Outcome::Unreadable, {}, "not a regular file"};
    } else {
        std::array<char, 64 * 1024> chunk{};
        // One byte past the limit tells a file that is too large from one that just fits.
        while (result.text.size() <= maxBytes) {
            const ssize_t count = ::read(fd, chunk.data(), chunk.size());
            if (count > 0) {
                result.text.append(chunk.data(), static_cast<std::size_t>(count));
            } else if (count == 0) {
                break;
            } else if (errno != EINTR) {
                result = {RegularFileRead::Outcome::Unreadable, {}, Reason(errno)};
                break;
            }
        }
        if (result.outcome == RegularFileRead::Outcome::Read && result.text.size() > maxBytes) {
            result = {RegularFileRead::Outcome::TooLarge,
                      {},
                      fmt::format("the file is larger than the {} bytes a file may hold", maxBytes)};
        }
    }
    ::close(fd);
    return result;
}

}  // namespace engine
