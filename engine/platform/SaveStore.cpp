#include "engine/platform/SaveStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/ContentReader.h"
#include "engine/platform/FileKey.h"
#include "engine/platform/RegularFile.h"

namespace engine {
namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// Empty on success, else the reason.
std::string WriteAll(int fd, std::string_view data) {
    // One write may take only part of the data: if 4,096 of 10,000 bytes go out, the next round
    // starts at the remaining 5,904.
    while (!data.empty()) {
        const ssize_t count = ::write(fd, data.data(), data.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Reason(errno);
        }
        data.remove_prefix(static_cast<std::size_t>(count));
    }
    return {};
}

// Makes a rename inside the folder durable. Some file systems cannot sync a folder; the record
// itself is complete by then, so this only warns.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        Log::Warning("SaveStore: folder {} could not be synced: {}", folder.string(), Reason(errno));
    }
    if (fd >= 0) {
        ::close(fd);
    }
}

constexpr std::string_view kTemporaryEnd = ".tmp";

// Each process writes a temporary of its own, so that two copies of the game on one folder can
// never write into each other's.
std::filesystem::path TemporaryOf(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    temporary += fmt::format(".{}{}", ::getpid(), kTemporaryEnd);
    return temporary;
}

// "<key>.json.<process>.tmp", or "<key>.json.tmp" as earlier versions named it.
bool IsTemporaryName(std::string_view name) {
    constexpr std::string_view kRecordEnd = ".json";
    if (!name.ends_with(kTemporaryEnd)) {
        return false;
    }
    name.remove_suffix(kTemporaryEnd.size());
    const std::size_t recordEnd = name.rfind(kRecordEnd);
    if (recordEnd == std::string_view::npos || !IsValidFileKey(name.substr(0, recordEnd))) {
        return false;
    }
    std::string_view process = name.substr(recordEnd + kRecordEnd.size());
    if (process.empty()) {
        return true;
    }
    if (process.front() != '.' || process.size() == 1) {
        return false;
    }
    process.remove_prefix(1);
    return std::all_of(process.begin(), process.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty on success, else the reason. The target is untouched unless the whole text reached the disk.
std::string WriteAtomically(const std::filesystem::path& target, std::string_view text) {
    const std::filesystem::path temporary = TemporaryOf(target);
    // A temporary of this name is left by a crashed process that had the same number: stale.
    // Remove it rather than trust its permissions.
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return "cannot create " + temporary.string() + ": " + Reason(errno);
    }
    std::string failure = WriteAll(fd, text);
    if (failure.empty() && ::fsync(fd) != 0) {
        failure = Reason(errno);
    }
    if (::close(fd) != 0 && failure.empty()) {
        failure = Reason(errno);
    }
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        return "cannot write " + temporary.string() + ": " + failure;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = Reason(errno);
        ::unlink(temporary.c_str());
        return "cannot replace " + target.string() + ": " + failure;
    }
    SyncFolder(target.parent_path());
    return {};
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path SaveStore::PathOf(std::string_view key) const {
    return folder_ / (std::string(key) + ".json");
}

StoreResult SaveStore::CheckKey(std::string_view key) const {
    if (IsValidFileKey(key)) {
        return {};
    }
    return {fmt::format("\"{}\" is not a valid save key (1 to 100 letters, digits, '_' or '-')", key)};
}

// Write does the work and returns the reason; the failure is logged here with the key.
StoreResult SaveStore::Save(std::string_view key, const nlohmann::json& document) {
    StoreResult result = Write(key, document);
    if (!result) {
        Log::Error("SaveStore: saving \"{}\" failed: {}", key, result.error);
    }
    return result;
}

StoreResult SaveStore::Write(std::string_view key, const nlohmann::json& document) {
    if (StoreResult check = CheckKey(key); !check) {
        return check;
    }
    // An earlier SetAside failed, so the unreadable record still holds this name. Try once more to
    // move it; if that fails, refuse to save rather than overwrite it.
    if (stuck_.contains(key)) {
        if (StoreResult aside = SetAside(key, "it could not be read"); !aside) {
            return aside;
        }
    }
    std::string text;
    try {
        // dump throws when a string is not valid UTF-8. The text is complete in memory before any
        // of it is written.
        text = document.dump(2) + "\n";
    } catch (const nlohmann::json::exception& fault) {
        return {fmt::format("{}: the record cannot be written: {}", PathOf(key).string(), fault.what())};
    }
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        return {fmt::format("data folder {} cannot be created: {}", folder_.string(), error.message())};
    }
    return {WriteAtomically(PathOf(key), text)};
}

std::optional<nlohmann::json> SaveStore::Load(std::string_view key) {
    if (StoreResult check = CheckKey(key); !check) {
        Log::Error("SaveStore: {}", check.error);
        return std::nullopt;
    }
    const std::filesystem::path path = PathOf(key);
    RegularFileRead read = ReadRegularFile(path, RecordLimits.maxBytes);
    switch (read.outcome) {
        case RegularFileRead::Outcome::Absent:
            return std::nullopt;
        case RegularFileRead::Outcome::Unreadable:
        case RegularFileRead::Outcome::TooLarge:
            SetAside(key, "it cannot be read: " + read.reason);
            return std::nullopt;
        case RegularFileRead::Outcome::Read:
            break;
    }
    try {
        nlohmann::json document = ParseContent(read.text, path.string());
        Unstick(key);
        return document;
    } catch (const ContentError& fault) {
        SetAside(key, fault.PathAndDetail());
        return std::nullopt;
    }
}

void SaveStore::RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        std::error_code kind;
        if (IsTemporaryName(path.filename().string()) && entry->is_regular_file(kind) &&
            ::unlink(path.c_str()) != 0) {
            Log::Warning("SaveStore: leftover {} cannot be removed: {}", path.string(), Reason(errno));
        }
    }
}

// Tells only that a regular file is there, not that it parses, so Load can still return nothing.
// An invalid key or a file system error gives false.
bool SaveStore::HasKey(std::string_view key) const {
    std::error_code error;
    return IsValidFileKey(key) && std::filesystem::is_regular_file(PathOf(key), error);
}

StoreResult SaveStore::Delete(std::string_view key) {
    StoreResult result = CheckKey(key);
    if (result) {
        const std::filesystem::path path = PathOf(key);
        // A record that is already gone counts as deleted. Success also clears a stuck key, as no
        // file is left to protect.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            result.error = fmt::format("{} cannot be deleted: {}", path.string(), Reason(errno));
        } else {
            SyncFolder(folder_);
            Unstick(key);
        }
    }
    if (!result) {
        Log::Error("SaveStore: deleting \"{}\" failed: {}", key, result.error);
    }
    return result;
}

StoreResult SaveStore::SetAside(std::string_view key, std::string_view reason) {
    if (StoreResult check = CheckKey(key); !check) {
        return check;
    }
    const std::filesystem::path path = PathOf(key);
    const std::string stamp = UtcStamp();
    std::string failure = "no free name";
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const std::string suffix = attempt == 1 ? "" : fmt::format("-{}", attempt);
        const std::filesystem::path aside = folder_ / fmt::format("{}.corrupt-{}{}.json", key, stamp, suffix);
        std::error_code error;
        if (std::filesystem::exists(aside, error) || error) {
            continue;
        }
        if (::rename(path.c_str(), aside.c_str()) != 0) {
            if (errno == ENOENT) {
                Unstick(key);
                return {};
            }
            failure = Reason(errno);
            break;
        }
        Unstick(key);
        SyncFolder(folder_);
        Log::Warning("SaveStore: {} cannot be used ({}); kept it aside as {} and starting a new record",
                     path.string(), reason, aside.filename().string());
        return {};
    }
    stuck_.emplace(key);
    StoreResult result{
        fmt::format("{} cannot be used ({}) and could not be kept aside: {}; it will not be overwritten",
                    path.string(), reason, failure)};
    Log::Error("SaveStore: {}", result.error);
    return result;
}

void SaveStore::Unstick(std::string_view key) {
    if (const auto stuck = stuck_.find(key); stuck != stuck_.end()) {
        stuck_.erase(stuck);
    }
}

}  // namespace engine
