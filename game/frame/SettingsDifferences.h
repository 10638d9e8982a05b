// A settings asset that states only how it differs from another asset of its type, as the
// ad-creative tuning and level list do:
//   { "assetType": "CharacterSetting", "differsFrom": "CharacterSetting", "moveThrustOnGround": 8.0 }
// It reads as the named asset with every field it gives replacing that field whole (a list is
// replaced, not merged), and the result is checked field by field like a full asset: a misspelt
// or out-of-range difference is an error naming this file and the field's JSON path. The named
// asset must load by itself and be a full one, so differences never chain or loop.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "engine/platform/ContentReader.h"
#include "engine/platform/ResourceStore.h"

namespace game {

// The field that names the asset this one differs from.
inline constexpr const char* DiffersFromField = "differsFrom";

// The full document that `differences` describes: the base asset's fields with the differences
// applied, without "assetType". Checks that the base is a full asset that `loadsAsType` loads.
nlohmann::json ApplyDifferences(engine::ContentReader& differences, const engine::ResourceStore& store,
                                const std::function<std::string(std::string_view)>& loadsAsType);

// A reader for ResourceStore::Register that reads a full asset with `read`, or, for a file with
// "differsFrom", the asset it describes. The store must outlive the reader.
template <class T>
std::function<T(engine::ContentReader&)> ReadingDifferences(engine::ResourceStore& store,
                                                            T (*read)(engine::ContentReader&)) {
    return [&store, read](engine::ContentReader& reader) -> T {
        if (!reader.Has(DiffersFromField)) {
            return read(reader);
        }
        const auto loadsAsType = [&store](std::string_view base) {
            const engine::AssetLoad<T> load = store.TryLoad<T>(base);
            return load ? std::string() : load.error;
        };
        const nlohmann::json whole = ApplyDifferences(reader, store, loadsAsType);
        engine::ContentReader merged(whole, reader.File());
        T asset = read(merged);
        merged.Finish();
        return asset;
    };
}

}  // namespace game
