#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/DataFolderLock.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

TEST(DataFolderLockTest, OneHolderAtATimeAndTheFolderIsFreeOnceItLetsGo) {
    testing::TempFolder folder;
    std::optional<DataFolderLock> first(std::in_place, folder.Path());

    // Another process, as a second copy of the game would be.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            DataFolderLock second(folder.Path());
            _exit(1);
        } catch (const DataFolderInUse& inUse) {
            _exit(std::string(inUse.what()).find(folder.Path().string()) != std::string::npos ? 0 : 2);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the second holder was not refused with the folder named";

    first.reset();
    EXPECT_NO_THROW(DataFolderLock again(folder.Path()));
}

TEST(DataFolderLockTest, ALockFileThatIsNotARegularFileStopsTheStartWithoutWaiting) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / DataFolderLock::FileName;
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    try {
        DataFolderLock lock(folder.Path());
        FAIL() << "a FIFO was taken for the lock file";
    } catch (const std::runtime_error& failure) {
        EXPECT_THAT(failure.what(), ::testing::HasSubstr(file.string()));
    }
}

// The game still plays from a folder it cannot write to (its saves report that they failed); the
// lock must not be what stops it.
TEST(DataFolderLockTest, AFolderTheGameCannotWriteToIsNotRefused) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    testing::TempFolder folder;
    std::filesystem::permissions(folder.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_NO_THROW(DataFolderLock lock(folder.Path()));
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace engine
