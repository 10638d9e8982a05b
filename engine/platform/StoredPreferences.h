// Small player settings by key (int, float or string), kept in memory and written by Save() as
// the one record "Preferences" of the save store in the data folder, with its atomic writes. A
// file that cannot be used is kept aside with a warning and the preferences start empty.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/SaveStore.h"

namespace engine {

class StoredPreferences {
public:
    explicit StoredPreferences(std::filesystem::path folder);

    // The fallback when the key is absent or holds a value of another kind.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    // A value that is not finite cannot be stored as JSON; it is refused with a warning.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Changes live in memory until saved.
    StoreResult Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    SaveStore store_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
