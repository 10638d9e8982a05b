// One game per data folder: two copies saving into one folder would each overwrite what the other
// stored. The lock is an flock on the file "ironstack.lock" in the folder, held as long as the
// object lives; the system lets go of it when the process ends, however it ends, so a crash never
// leaves the folder locked.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

// Another running copy holds the folder. The message names the folder.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
public:
    static constexpr const char* FileName = "ironstack.lock";

    // Throws DataFolderInUse when another process holds the folder, std::runtime_error (naming the
    // lock file) when what is in the lock file's place cannot be used (a FIFO, a folder, a link).
    // In a folder the game cannot write to, or on a file system without locks, it warns and goes on
    // unlocked.
    explicit DataFolderLock(std::filesystem::path folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    int fd_ = -1;
};

}  // namespace engine
