#include "game/frame/SettingsDifferences.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <system_error>

#include "engine/platform/FileKey.h"

namespace game {
namespace {

// Every difference was checked against the whole asset, so here they all count as read.
void ClaimAll(engine::ContentReader& node) {
    if (node.Node().is_object()) {
        node.ForEachField([](const std::string&, engine::ContentReader& value) { ClaimAll(value); });
    }
}

}  // namespace

nlohmann::json ApplyDifferences(engine::ContentReader& differences, const engine::ResourceStore& store,
                                const std::function<std::string(std::string_view)>& loadsAsType) {
    const auto baseName = differences.Required<std::string>(DiffersFromField);
    if (!engine::IsValidFileKey(baseName)) {
        differences.FailField(DiffersFromField, "names a settings asset: letters, digits, '_' and '-' only");
    }
    const std::filesystem::path baseFile = store.Folder() / (baseName + ".json");
    std::error_code error;
    if (!std::filesystem::is_regular_file(baseFile, error)) {
        differences.FailField(DiffersFromField,
                              fmt::format("no settings asset \"{}\" to differ from", baseName));
    }
    const nlohmann::json base = engine::ReadContentFile(baseFile);
    // Checked before the base is loaded, so that an asset naming itself cannot loop.
    if (base.is_object() && base.contains(DiffersFromField)) {
        differences.FailField(
            DiffersFromField,
            fmt::format("\"{}\" differs from another asset itself; name a full asset", baseName));
    }
    if (const std::string fault = loadsAsType(baseName); !fault.empty()) {
        differences.FailField(DiffersFromField, fmt::format("\"{}\" cannot be used: {}", baseName, fault));
    }
    nlohmann::json whole = base;
    whole.erase("assetType");
    for (const auto& [name, value] : differences.Node().items()) {
        if (name != "assetType" && name != DiffersFromField) {
            whole[name] = value;
        }
    }
    ClaimAll(differences);
    return whole;
}

}  // namespace game
