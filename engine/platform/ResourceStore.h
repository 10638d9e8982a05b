// Settings assets by resource name. Each asset is the file <folder>/<ResourceName>.json, read once
// by the reader that its type registered and shared from then on. Every asset file names its type
// in the field "assetType", so that asking for the wrong type is told apart from a broken file:
//   { "assetType": "CharacterSetting", ...the type's own fields... }
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/platform/ContentReader.h"

namespace engine {

enum class AssetStatus { Loaded, Missing, WrongType, Invalid, Unregistered };

template <class T>
struct AssetLoad {
    std::shared_ptr<const T> asset;
    AssetStatus status = AssetStatus::Missing;
    // Names the file and, for a broken one, the JSON path; empty when loaded.
    std::string error;

    explicit operator bool() const { return asset != nullptr; }
};

class ResourceStore {
public:
    // The game's settings folder, IRONSTACK_CONTENT_DIR/settings.
    ResourceStore();
    explicit ResourceStore(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder_; }
    // Forgets every asset loaded so far.
    void SetFolder(std::filesystem::path folder);

    // `typeName` is the "assetType" of this type's files; `read(ContentReader&)` returns a T made
    // from the other fields, throwing ContentError (through the reader) on bad content.
    template <class T, class F>
    void Register(std::string typeName, F read) {
        RegisterReader(typeid(T), std::move(typeName),
                       [read = std::move(read)](ContentReader& reader) -> std::shared_ptr<const void> {
                           return std::make_shared<const T>(read(reader));
                       });
    }

    // The asset, or null when it is missing or of another type; a broken file also logs its error.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view name) {
        AssetLoad<T> result = TryLoad<T>(name);
        Report(result.status, result.error);
        return std::move(result.asset);
    }

    // For callers that must stop on bad content: says why there is no asset, and logs nothing.
    template <class T>
    AssetLoad<T> TryLoad(std::string_view name) {
        Untyped result = LoadUntyped(typeid(T), name);
        return {std::static_pointer_cast<const T>(std::move(result.asset)), result.status,
                std::move(result.error)};
    }

private:
    using ReadFunction = std::function<std::shared_ptr<const void>(ContentReader&)>;
    struct Reader {
        std::string typeName;
        ReadFunction read;
    };
    struct Cached {
        std::type_index type;
        std::shared_ptr<const void> asset;
    };
    struct Untyped {
        std::shared_ptr<const void> asset;
        AssetStatus status;
        std::string error;
    };

    void RegisterReader(std::type_index type, std::string typeName, ReadFunction read);
    Untyped LoadUntyped(std::type_index type, std::string_view name);
    static void Report(AssetStatus status, const std::string& error);

    std::filesystem::path folder_;
    std::unordered_map<std::type_index, Reader> readers_;
    std::map<std::string, Cached, std::less<>> cache_;
};

}  // namespace engine
