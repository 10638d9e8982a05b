/*
 * Turns a resource name and a C++ type into a shared, read-only asset. A type's reader must be
 * registered before its first load; LoadUntyped then checks the reader, the name, the cache and
 * the file in that order, and the templates in the header restore the type erased to a void
 * pointer. Only successful loads are cached, so a name that failed is looked up on disk again next
 * time. Report decides which outcomes reach the log.
 */
#include "engine/platform/ResourceStore.h"

#include "engine/core/Log.h"
#include "engine/platform/FileKey.h"

namespace engine {

ResourceStore::ResourceStore() : ResourceStore(std::filesystem::path(IRONSTACK_CONTENT_DIR) / "settings") {}

ResourceStore::ResourceStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

// The cache is keyed by name alone, so entries from the old folder would answer for the new one.
// Registered readers stay, and assets that callers still hold remain alive through their shared
// pointers.
void ResourceStore::SetFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    cache_.clear();
}

// Registering a type again replaces its reader, but assets already cached are not read anew.
void ResourceStore::RegisterReader(std::type_index type, std::string typeName, ReadFunction read) {
    readers_.insert_or_assign(type, Reader{std::move(typeName), std::move(read)});
}

ResourceStore::Untyped ResourceStore::LoadUntyped(std::type_index type, std::string_view name) {
    const auto reader = readers_.find(type);
    if (reader == readers_.end()) {
        return {
            nullptr, AssetStatus::Unregistered,
            fmt::format("settings asset \"{}\" was asked for as a type that has no registered reader", name)};
    }
    const std::string& typeName = reader->second.typeName;
    if (!IsValidFileKey(name)) {
        return {nullptr, AssetStatus::Invalid,
                fmt::format("\"{}\" is not a valid resource name (letters, digits, '_' and '-' only)", name)};
    }
    const std::filesystem::path path = folder_ / (std::string(name) + ".json");
    const std::string file = path.string();

    if (const auto cached = cache_.find(name); cached != cache_.end()) {
        // The types must match here, because TryLoad casts the void pointer to T without a check.
        if (cached->second.type == type) {
            return {cached->second.asset, AssetStatus::Loaded, {}};
        }
        const auto other = readers_.find(cached->second.type);
        return {
            nullptr, AssetStatus::WrongType,
            fmt::format("{}: holds an asset of type {}, not {}", file,
                        other != readers_.end() ? other->second.typeName : "different asset type", typeName)};
    }

    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        if (error) {
            return {nullptr, AssetStatus::Invalid,
                    fmt::format("{}: cannot be reached: {}", file, error.message())};
        }
        return {nullptr, AssetStatus::Missing, fmt::format("{}: no such settings asset", file)};
    }
    try {
        const nlohmann::json document = ReadContentFile(path);
        ContentReader root(document, file);
        // Asking for assetType also marks it as known, so Finish does not reject it. Comparing it
        // before the reader runs keeps a file of another type from being reported as broken.
        const auto assetType = root.Required<std::string>("assetType");
        if (assetType != typeName) {
            return {nullptr, AssetStatus::WrongType,
                    fmt::format("{}: holds an asset of type {}, not {}", file, assetType, typeName)};
        }
        std::shared_ptr<const void> asset = reader->second.read(root);
        // This comes before caching, so a file with an unknown field fails on each load.
        root.Finish();
        cache_.emplace(std::string(name), Cached{type, asset});
        return {std::move(asset), AssetStatus::Loaded, {}};
    } catch (const ContentError& fault) {
        return {nullptr, AssetStatus::Invalid, fault.what()};
    } catch (const nlohmann::json::exception& fault) {
        // A reader that went around ContentReader; the file is still named.
        return {nullptr, AssetStatus::Invalid, fmt::format("{}: {}", file, fault.what())};
    }
}

// A missing asset is not logged; callers see it as a null pointer from Load.
void ResourceStore::Report(AssetStatus status, const std::string& error) {
    switch (status) {
        case AssetStatus::Loaded:
        case AssetStatus::Missing:
            break;
        case AssetStatus::WrongType:
            Log::Warning("ResourceStore: {}", error);
            break;
        case AssetStatus::Invalid:
        case AssetStatus::Unregistered:
            Log::Error("ResourceStore: {}", error);
            break;
    }
}

}  // namespace engine
