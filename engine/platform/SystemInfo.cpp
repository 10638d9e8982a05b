/*
 * Gathers facts about the machine from text files under /proc and /sys. The small helpers read a
 * file, trim it and pull out numbers or "key : value" lines; each Read... function builds one fact
 * from them and gives zero or an empty string when nothing usable is found. SystemInfo::Read works
 * purely from the given root, while ReadMachine adds fallbacks that ask the running system. The
 * result is held in one static object, which Current exposes and SetGraphicsDevice completes.
 */
#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {
namespace {

// System files are small; reading stops here, whatever a file claims.
constexpr std::size_t MaxFileSize = 1 << 20;

// Reads in blocks until the data ends, without asking for the file size, which /proc files report
// as 0. A file that opens but is empty gives an empty string, not nothing.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    // The last block is usually short, which makes read() fail although bytes arrived, so gcount()
    // decides and not the stream state. The next read then yields 0 and ends the loop.
    while (text.size() < MaxFileSize && stream.read(buffer, sizeof buffer).gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(stream.gcount()));
    }
    return text;
}

// The length 5 in Blank is needed: built from the literal alone, the view would stop before the
// NUL. Text made only of blanks gives an empty view.
std::string_view Trim(std::string_view text) {
    // Device-tree strings end in a NUL.
    constexpr std::string_view Blank(" \t\r\n\0", 5);
    const std::size_t first = text.find_first_not_of(Blank);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

// The leading whole number of the text, clamped into int64; nothing when it does not start with one.
std::optional<int64_t> LeadingNumber(std::string_view text) {
    text = Trim(text);
    int64_t value = 0;
    // Parsing stops at the first character that is no digit, so "16384000 kB" gives 16384000 and
    // "2400.123" gives 2400.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves value untouched on overflow, so the sign of the text picks the limit.
    if (error == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<int64_t>::min()
                                     : std::numeric_limits<int64_t>::max();
    }
    if (error != std::errc{} || end == text.data()) {
        return std::nullopt;
    }
    return value;
}

// Negative numbers become 0, the value that stands for unknown, and large ones stop at the int
// maximum instead of wrapping.
int ToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

// "key : value" lines as /proc/cpuinfo and /proc/meminfo write them: the value of each line whose
// key is `key`.
std::vector<std::string_view> ValuesOf(std::string_view text, std::string_view key) {
    // The views point into text, so they are valid only as long as the caller keeps it.
    std::vector<std::string_view> values;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::size_t colon = line.find(':');
        // The whole trimmed key must match, case included: "model" does not find "model name".
        // Only the first colon splits, so a value may contain others.
        if (colon != std::string_view::npos && Trim(line.substr(0, colon)) == key) {
            values.push_back(Trim(line.substr(colon + 1)));
        }
    }
    return values;
}

// A CPU list such as "0-3,8,10-11" counts 7 processors; nothing when the list is not well formed.
std::optional<int> CountCpuList(std::string_view list) {
    list = Trim(list);
    if (list.empty()) {
        return std::nullopt;
    }
    int64_t count = 0;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        const std::size_t dash = item.find('-');
        const std::optional<int64_t> first = LeadingNumber(item.substr(0, dash));
        const std::optional<int64_t> last =
            dash == std::string_view::npos ? first : LeadingNumber(item.substr(dash + 1));
        // The bound on the size of a range keeps an absurd entry from inflating the count. One bad
        // item rejects the whole list, so a partial count is not returned.
        if (!first || !last || *first < 0 || *last < *first || *last - *first >= (1 << 20)) {
            return std::nullopt;
        }
        // Both ends are included: "0-3" adds 4, and a single "8" adds 1 because last equals first.
        count += *last - *first + 1;
    }
    return ToInt(count);
}

int ReadProcessorCount(const std::filesystem::path& root) {
    if (std::optional<std::string> online = ReadFile(root / "sys/devices/system/cpu/online")) {
        if (std::optional<int> count = CountCpuList(*online)) {
            return *count;
        }
    }
    return 0;
}

// The highest of the processors' top frequencies, which cpufreq gives in kHz; without cpufreq (as in
// many virtual machines) the highest current frequency /proc/cpuinfo reports.
int ReadProcessorFrequency(const std::filesystem::path& root, std::string_view cpuinfo) {
    int64_t highestKhz = 0;
    std::error_code error;
    const std::filesystem::path cpus = root / "sys/devices/system/cpu";
    // The error_code forms end the loop when the folder is missing or cannot be read; the plain
    // forms would throw.
    for (std::filesystem::directory_iterator it(cpus, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Accepts cpu0 or cpu12 and skips siblings such as cpufreq and cpuidle. The size test is
        // needed because all_of is true for the empty rest of a bare "cpu".
        if (!name.starts_with("cpu") || name.size() == 3 ||
            !std::all_of(name.begin() + 3, name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        if (std::optional<std::string> text = ReadFile(it->path() / "cpufreq/cpuinfo_max_freq")) {
            highestKhz = std::max(highestKhz, LeadingNumber(*text).value_or(0));
        }
    }
    if (highestKhz > 0) {
        // 3600000 kHz gives 3600 MHz.
        return ToInt(highestKhz / 1000);
    }
    int64_t highestMhz = 0;
    for (std::string_view value : ValuesOf(cpuinfo, "cpu MHz")) {
        highestMhz = std::max(highestMhz, LeadingNumber(value).value_or(0));
    }
    return ToInt(highestMhz);
}

std::string ReadProcessorType(std::string_view cpuinfo) {
    // The keys are tried in order, and a blank first value moves on to the next key.
    for (std::string_view key : {"model name", "Hardware", "Processor"}) {
        if (const auto values = ValuesOf(cpuinfo, key); !values.empty() && !values.front().empty()) {
            return std::string(values.front());
        }
    }
    return {};
}

int ReadMemorySize(const std::filesystem::path& root) {
    const std::optional<std::string> meminfo = ReadFile(root / "proc/meminfo");
    if (!meminfo) {
        return 0;
    }
    const auto values = ValuesOf(*meminfo, "MemTotal");
    // The file counts in kB, so 16384000 gives 16000 MB.
    return values.empty() ? 0 : ToInt(LeadingNumber(values.front()).value_or(0) / 1024);
}

std::string ReadDeviceModel(const std::filesystem::path& root) {
    for (const char* file :
         {"sys/devices/virtual/dmi/id/product_name", "sys/firmware/devicetree/base/model"}) {
        if (std::optional<std::string> text = ReadFile(root / file)) {
            // A file that exists but holds only blanks does not end the search; the next one is
            // tried.
            if (std::string_view model = Trim(*text); !model.empty()) {
                return std::string(model);
            }
        }
    }
    return {};
}

SystemInfo ReadMachine() {
    SystemInfo info = SystemInfo::Read("/");
    // These fallbacks stay out of Read, which would otherwise mix facts of the running machine
    // into those of another root. hardware_concurrency may itself return 0, and the count then
    // stays unknown.
    if (info.processorCount == 0) {
        info.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    }
    utsname names{};
    if (uname(&names) == 0) {
        if (info.deviceModel.empty()) {
            info.deviceModel = std::string(names.sysname) + " " + names.machine;
        }
        if (info.processorType.empty()) {
            info.processorType = names.machine;
        }
    }
    return info;
}

SystemInfo& Machine() {
    // Built on the first call, and only once even when threads race for it. It is not const
    // because SetGraphicsDevice writes into it, so a reference taken earlier from Current shows
    // the new device too.
    static SystemInfo machine = ReadMachine();
    return machine;
}

}  // namespace

const SystemInfo& SystemInfo::Current() {
    return Machine();
}

void SystemInfo::SetGraphicsDevice(GraphicsDevice device) {
    Machine().graphicsDevice = std::move(device);
}

SystemInfo SystemInfo::Read(const std::filesystem::path& root) {
    SystemInfo info;
    // Read once for both the type and the frequency; a missing file becomes empty text in which no
    // key is found.
    const std::string cpuinfo = ReadFile(root / "proc/cpuinfo").value_or("");
    info.deviceModel = ReadDeviceModel(root);
    info.processorType = ReadProcessorType(cpuinfo);
    info.processorCount = ReadProcessorCount(root);
    info.processorFrequency = ReadProcessorFrequency(root, cpuinfo);
    info.systemMemorySize = ReadMemorySize(root);
    return info;
}

}  // namespace engine
