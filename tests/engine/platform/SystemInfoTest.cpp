/*
 * Lays out imitation proc and sys files under a temporary folder and hands that folder to
 * SystemInfo::Read as the root, so the expected values don't depend on the machine running the
 * tests. Write builds the tree first, then Read parses it, and absent or malformed files must come
 * back as empty or zero values. The last test differs: it uses the real machine through Current
 * and the graphics device stored there.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/SystemInfo.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

class SystemInfoTest : public ::testing::Test {
protected:
    // Creates the missing parent folders first, because WriteText opens a file but makes no
    // folders.
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = root.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        testing::WriteText(path, text);
    }

    testing::TempFolder root;
};

TEST_F(SystemInfoTest, ReadsTheMachineFromItsSystemFiles) {
    Write("proc/cpuinfo",
          "processor\t: 0\nmodel name\t: Example Core 9\ncpu MHz\t\t: 1200.000\n\n"
          "processor\t: 1\nmodel name\t: Example Core 9\ncpu MHz\t\t: 2400.500\n");
    Write("proc/meminfo", "MemTotal:        8040000 kB\nMemFree:  100 kB\n");
    // Ranges include both ends: 0-3 gives 4, 6 gives 1 and 8-9 gives 2, so 7 in total, although
    // cpuinfo lists two processors.
    Write("sys/devices/system/cpu/online", "0-3,6,8-9\n");
    Write("sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "3500000\n");
    Write("sys/devices/system/cpu/cpu1/cpufreq/cpuinfo_max_freq", "4200000\n");
    // This folder carries no processor number, so its larger value must not win over 4200000 kHz,
    // reported as 4200 MHz.
    Write("sys/devices/system/cpu/cpufreq/cpuinfo_max_freq", "9900000\n");
    // The explicit length of 16 keeps the trailing NUL after 15 characters; Read must strip it.
    Write("sys/firmware/devicetree/base/model", std::string("Example Board 4\0", 16));

    const SystemInfo info = SystemInfo::Read(root.Path());
    EXPECT_EQ(info.processorType, "Example Core 9");
    EXPECT_EQ(info.processorCount, 7);
    EXPECT_EQ(info.processorFrequency, 4200) << "the highest top frequency of the numbered processors";
    // 8040000 kB / 1024 is 7851.56, cut to 7851.
    EXPECT_EQ(info.systemMemorySize, 7851);
    EXPECT_EQ(info.deviceModel, "Example Board 4");
}

TEST_F(SystemInfoTest, WithoutCpufreqTheHighestReportedFrequencyIsUsed) {
    // 2100.9 is cut to 2100, not rounded, and the entry that isn't a number is skipped.
    Write("proc/cpuinfo", "cpu MHz : 1996.249\ncpu MHz : 2100.9\ncpu MHz : fast\n");
    EXPECT_EQ(SystemInfo::Read(root.Path()).processorFrequency, 2100);
}

TEST_F(SystemInfoTest, MissingOrMalformedFilesLeaveEmptyValues) {
    Write("proc/cpuinfo", "model name:\ncpu MHz : -5\n\xff\xfe garbage");
    Write("proc/meminfo", "MemTotal: 99999999999999999999999 kB\n");
    // A reversed range counts no processors.
    Write("sys/devices/system/cpu/online", "3-1\n");
    Write("sys/devices/virtual/dmi/id/product_name", "  \n");
    const SystemInfo info = SystemInfo::Read(root.Path());
    EXPECT_EQ(info.processorType, "");
    EXPECT_EQ(info.processorCount, 0);
    EXPECT_EQ(info.processorFrequency, 0);
    EXPECT_GT(info.systemMemorySize, 0) << "a huge memory size is clamped, not wrapped";
    EXPECT_EQ(info.deviceModel, "");

    const SystemInfo nothing = SystemInfo::Read(root.Path() / "absent");
    EXPECT_EQ(nothing.processorCount, 0);
    EXPECT_EQ(nothing.systemMemorySize, 0);
}

TEST(SystemInfoMachineTest, TheRendererFillsInTheGraphicsDevice) {
    EXPECT_GT(SystemInfo::Current().processorCount, 0);
    EXPECT_FALSE(SystemInfo::Current().deviceModel.empty());
    const SystemInfo::GraphicsDevice before = SystemInfo::Current().graphicsDevice;
    SystemInfo::SetGraphicsDevice({7, "Test Renderer", true, 45, 2048});
    EXPECT_EQ(SystemInfo::Current().graphicsDevice.name, "Test Renderer");
    EXPECT_EQ(SystemInfo::Current().graphicsDevice.shaderLevel, 45);
    // The device is shared by the whole process, so the earlier value is put back for later tests.
    SystemInfo::SetGraphicsDevice(before);
}

}  // namespace
}  // namespace engine
