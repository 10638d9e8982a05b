// Ways for the settings tests to get at the game's own settings files and to read a document as a
// settings asset without a resource store.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/ContentReader.h"
#include "engine/platform/ResourceStore.h"

namespace game::testing {

inline std::filesystem::path SettingsFolder() {
    return std::filesystem::path(IRONSTACK_CONTENT_DIR) / "settings";
}

// The game's file content/settings/<name>.json as a document.
inline nlohmann::json SettingsDocument(const std::string& name) {
    return engine::ReadContentFile(SettingsFolder() / (name + ".json"));
}

// Reads `document` (without its "assetType") as T, the way the resource store does.
template <class T>
T ReadSetting(const nlohmann::json& document) {
    nlohmann::json fields = document;
    fields.erase("assetType");
    engine::ContentReader reader(fields, "test.json");
    T setting = T::Read(reader);
    reader.Finish();
    return setting;
}

// A type-erased TryLoad, so that tables can hold assets of different types.
using AssetCheck = std::pair<engine::AssetStatus, std::string> (*)(engine::ResourceStore&,
                                                                   const std::string&);
template <class T>
std::pair<engine::AssetStatus, std::string> TryLoadAs(engine::ResourceStore& store, const std::string& name) {
    auto result = store.TryLoad<T>(name);
    return {result.status, std::move(result.error)};
}

}  // namespace game::testing
