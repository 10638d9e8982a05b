/*
 * Checks which folder LocateDataFolder picks from an explicit argument, XDG_DATA_HOME and HOME,
 * and what it reports when it can get none. The folders lie under a temporary root, and the
 * variables are pointed there through EnvironmentGuard. Environment variables belong to the whole
 * process, so these tests must not share it with threads that read or change them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/platform/DataFolder.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

// Sets environment variables for one test and puts back what was there.
class EnvironmentGuard {
public:
    ~EnvironmentGuard() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    void Set(const std::string& name, const char* value) {
        // The pointer leads into the environment itself and may not outlive the change below, so
        // the value is first copied into a string. A null pointer means the variable was not set,
        // which is stored as nullopt to keep it apart from an empty value.
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class DataFolderTest : public ::testing::Test {
protected:
    // Must be declared before home_ and xdg_, whose initialisers use its path.
    testing::TempFolder root_;
    EnvironmentGuard environment_;
    const std::string home_ = (root_.Path() / "home").string();
    const std::string xdg_ = (root_.Path() / "xdg").string();
};

TEST_F(DataFolderTest, PicksTheFirstFolderGivenAndCreatesIt) {
    // Rows go from the strongest source to the weakest. An explicit folder is used as given,
    // XDG_DATA_HOME gets ironstack appended, and HOME gets .local/share/ironstack. A relative
    // XDG_DATA_HOME is passed over as if it were not set.
    const struct {
        const char* what;
        std::optional<std::filesystem::path> explicitFolder;
        const char* xdgDataHome;
        std::filesystem::path expected;
    } cases[] = {
        {"explicit", root_.Path() / "given", xdg_.c_str(), root_.Path() / "given"},
        {"XDG_DATA_HOME", std::nullopt, xdg_.c_str(), root_.Path() / "xdg" / "ironstack"},
        {"HOME without XDG_DATA_HOME", std::nullopt, nullptr,
         root_.Path() / "home" / ".local/share/ironstack"},
        {"HOME for a relative XDG_DATA_HOME", std::nullopt, "relative",
         root_.Path() / "home" / ".local/share/ironstack"},
    };
    // HOME stays set for all rows, so the first two also show that it gives way to a stronger
    // source.
    environment_.Set("HOME", home_.c_str());
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        environment_.Set("XDG_DATA_HOME", entry.xdgDataHome);
        const DataFolderLocation location = LocateDataFolder(entry.explicitFolder);
        EXPECT_TRUE(location) << location.error;
        EXPECT_EQ(location.folder, entry.expected);
        EXPECT_TRUE(std::filesystem::is_directory(entry.expected));
    }
}

TEST_F(DataFolderTest, ReportsAFolderThatCannotBeHad) {
    // A plain file sits where the folder should be, so no directory can be made there.
    testing::WriteText(root_.Path() / "file", "");
    const DataFolderLocation blocked = LocateDataFolder(root_.Path() / "file");
    EXPECT_FALSE(blocked);
    EXPECT_NE(blocked.error.find((root_.Path() / "file").string()), std::string::npos) << blocked.error;

    // With no argument and neither variable set, there is nothing left to build a path from.
    environment_.Set("HOME", nullptr);
    environment_.Set("XDG_DATA_HOME", nullptr);
    EXPECT_FALSE(LocateDataFolder());
}

}  // namespace
}  // namespace engine
