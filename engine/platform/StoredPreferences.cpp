/*
 * Loads the settings once, in the constructor, and from then on serves reads and edits from the
 * map in memory; after that only Save goes back to the store. Each value is a variant whose kind
 * is picked by the JSON kind on load and by the setter used afterwards. The typed getters share
 * one lookup template and the typed setters one Set, so the rules on kinds and missing keys live
 * in one place.
 */
#include "engine/platform/StoredPreferences.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/ContentReader.h"

namespace engine {
namespace {

constexpr std::string_view kRecordKey = "Preferences";

}  // namespace

StoredPreferences::StoredPreferences(std::filesystem::path folder) : store_(std::move(folder)) {
    const std::optional<nlohmann::json> document = store_.Load(kRecordKey);
    if (!document) {
        return;
    }
    // Filled apart from values_, so that one bad field leaves the preferences empty instead of
    // half loaded.
    std::map<std::string, Value, std::less<>> values;
    try {
        ContentReader root(*document, store_.PathOf(kRecordKey).string());
        root.ForEachField([&values](const std::string& key, ContentReader& field) {
            const nlohmann::json& node = field.Node();
            // 3 becomes an int and 3.0 a float; GetFloat on the first then gives its fallback,
            // since Get does not convert.
            if (node.is_number_integer()) {
                values.emplace(key, field.As<int32_t>());
            } else if (node.is_number_float()) {
                values.emplace(key, field.As<float>());
            } else if (node.is_string()) {
                values.emplace(key, field.As<std::string>());
            } else {
                field.Fail(
                    fmt::format("expected an integer, a number or a string, got {}", node.type_name()));
            }
        });
    } catch (const ContentError& fault) {
        store_.SetAside(kRecordKey, fault.PathAndDetail());
        return;
    }
    values_ = std::move(values);
}

template <class T>
T StoredPreferences::Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return fallback;
    }
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int StoredPreferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float StoredPreferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string StoredPreferences::GetString(std::string_view key, std::string_view fallback) const {
    // The fallback is copied into a std::string so that T is deduced as one of the variant's
    // kinds; get_if does not compile for a string_view.
    return Get(key, std::string(fallback));
}

void StoredPreferences::Set(std::string_view key, Value value) {
    // The lookup works on the string_view itself, and a std::string key is built only for a new
    // entry. Assigning the whole variant also replaces the kind, so an int key can become a string
    // key.
    if (const auto found = values_.find(key); found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

void StoredPreferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void StoredPreferences::SetFloat(std::string_view key, float value) {
    // On a refused value the key keeps whatever it held before.
    if (!std::isfinite(value)) {
        Log::Warning("StoredPreferences: \"{}\" not set: {} cannot be stored", key, value);
        return;
    }
    Set(key, value);
}

void StoredPreferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

bool StoredPreferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void StoredPreferences::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
}

void StoredPreferences::DeleteAll() {
    values_.clear();
}

StoreResult StoredPreferences::Save() {
    // Starts as an object so that empty preferences are saved as {} and not as null.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&](const auto& held) { document[key] = held; }, value);
    }
    return store_.Save(kRecordKey, document);
}

}  // namespace engine
