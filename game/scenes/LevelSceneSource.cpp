#include "game/scenes/LevelSceneSource.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/platform/ContentError.h"
#include "engine/platform/FileKey.h"
#include "game/frame/LevelFile.h"

namespace game {

LevelSceneSource::LevelSceneSource(std::filesystem::path levelsFolder, const PieceLibrary& pieces,
                                   engine::ContentFaults& faults)
    : _levelsFolder(std::move(levelsFolder)), _pieces(&pieces), _faults(&faults) {}

std::optional<engine::SceneBuilder> LevelSceneSource::operator()(const std::string& name) const {
    // Only plain names reach the folder, so no name can point outside it.
    if (!engine::IsValidFileKey(name)) {
        return std::nullopt;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(LevelFile::PathOf(_levelsFolder, name), error)) {
        return std::nullopt;
    }
    return BuilderFor(name);
}

engine::SceneBuilder LevelSceneSource::BuilderFor(std::string name) const {
    return [path = LevelFile::PathOf(_levelsFolder, name), pieces = _pieces, faults = _faults,
            name](engine::Scene& scene) {
        try {
            LevelFile::Load(path, *pieces).Build(scene);
        } catch (const engine::ContentError& fault) {
            faults->Report(fmt::format("Level \"{}\" cannot be built: {}", name, fault.what()));
        }
    };
}

}  // namespace game
