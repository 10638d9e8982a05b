// Records of the player's data, one JSON document per key, stored as <key>.json in the data
// folder. A save writes <key>.json.<process>.tmp, flushes it to disk and renames it over the
// record, so a crash at any moment leaves the old record or the new one, never half of one. A
// record that cannot be read, or that is not a regular file (a FIFO, a folder, a device), is kept
// aside under a new name (never over an earlier one) with a warning, and the caller starts a new
// record. Reading never waits on what sits in a record's place.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/StoreResult.h"

namespace engine {

class SaveStore {
public:
    // The folder is created on the first save when it is missing.
    explicit SaveStore(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder_; }
    // Keys are plain file names (see IsValidFileKey); anything else is refused with nothing written.
    std::filesystem::path PathOf(std::string_view key) const;

    StoreResult Save(std::string_view key, const nlohmann::json& document);
    // Nothing when there is no record, or when it could not be used (it is then kept aside).
    std::optional<nlohmann::json> Load(std::string_view key);
    bool HasKey(std::string_view key) const;
    StoreResult Delete(std::string_view key);
    // For a caller whose own checks reject a loaded record: keeps it aside as an unreadable one is,
    // so that the next save does not overwrite what the player had.
    StoreResult SetAside(std::string_view key, std::string_view reason);

    // Removes the temporaries that crashed saves left in the folder. Only for the one process that
    // holds the folder (see DataFolderLock): another one's save in progress would fail.
    static void RemoveLeftoverTemporaries(const std::filesystem::path& folder);

private:
    StoreResult CheckKey(std::string_view key) const;
    StoreResult Write(std::string_view key, const nlohmann::json& document);
    void Unstick(std::string_view key);

    std::filesystem::path folder_;
    // Keys whose unusable record could not be moved aside: saving over it would destroy it.
    std::set<std::string, std::less<>> stuck_;
};

}  // namespace engine
