// Reading a file that a player or a level designer may have replaced by anything: only a regular
// file is read (a FIFO, folder or device in its place is refused at once, never waited on), and
// never more than a given size, so that a huge file is refused without being read whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct RegularFileRead {
    enum class Outcome { Absent, Read, Unreadable, TooLarge };
    Outcome outcome = Outcome::Absent;
    // The whole file when Read.
    std::string text;
    // Why it was not read, for a message that names the file.
    std::string reason;
};

// A symbolic link is followed; what it leads to must be a regular file all the same.
RegularFileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace engine
