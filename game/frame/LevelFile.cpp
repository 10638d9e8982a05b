#include "game/frame/LevelFile.h"

#include <algorithm>
#include <limits>

#include "engine/platform/ContentReader.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

engine::Vec3 ReadVector(engine::ContentReader& object, std::string_view key, engine::Vec3 fallback) {
    // The callback runs once per component, so index goes 0, 1, 2; the {3, 3} bounds keep it
    // inside the vector. Without the key the fallback is returned unchanged.
    int index = 0;
    object.OptionalArray(
        key, [&](engine::ContentReader& component) { fallback[index++] = component.As<float>(); }, {3, 3});
    return fallback;
}

LevelFile::Object ReadObject(engine::ContentReader& reader, const PieceLibrary& pieces, int depth) {
    if (depth > LevelFile::MaxDepth) {
        reader.Fail(fmt::format("objects are nested more than {} deep", LevelFile::MaxDepth));
    }
    LevelFile::Object object;
    if (reader.Has("template")) {
        const auto templateName = reader.Required<std::string>("template");
        object.piece = pieces.Find(templateName);
        if (!object.piece) {
            reader.FailField("template", fmt::format("unknown template \"{}\" (known: {})", templateName,
                                                     pieces.NameList()));
        }
        object.name = reader.Optional<std::string>("name", object.piece->Name());
        if (object.piece->NeedsFields() || reader.Has("fields")) {
            reader.Object("fields", [&](engine::ContentReader& fields) {
                object.fields = PieceFields::Read(fields, *object.piece);
            });
        } else {
            object.fields = PieceFields::Defaults(*object.piece);
        }
    } else {
        if (reader.Has("fields")) {
            reader.FailField("fields", "only an object with a \"template\" has editor fields");
        }
        object.name = reader.Required<std::string>("name");
    }
    if (object.name.empty()) {
        reader.FailField("name", "an object needs a name");
    }
    object.position = ReadVector(reader, "position", object.position);
    object.rotation = ReadVector(reader, "rotation", object.rotation);
    object.scale = ReadVector(reader, "scale", object.scale);
    object.active = reader.Optional<bool>("active", true);
    reader.OptionalArray("children", [&](engine::ContentReader& child) {
        object.children.push_back(ReadObject(child, pieces, depth + 1));
    });
    return object;
}

void BuildObject(const LevelFile::Object& description, engine::SceneObject& object) {
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalPosition(description.position);
    transform.SetLocalEulerAngles(description.rotation);
    transform.SetLocalScale(description.scale);
    if (description.piece) {
        description.piece->Build(object, description.fields);
    }
    for (const LevelFile::Object& child : description.children) {
        BuildObject(child, object.CreateChild(child.name));
    }
    // The active flag is applied last, once the piece and all children are in place.
    object.SetActive(description.active);
}

}  // namespace

LevelFile LevelFile::Read(const nlohmann::json& document, const std::string& file,
                          const PieceLibrary& pieces) {
    engine::ContentReader root(document, file);
    LevelFile level;
    root.Array(
        "objects",
        [&](engine::ContentReader& object) { level._objects.push_back(ReadObject(object, pieces, 1)); },
        {1, std::numeric_limits<std::size_t>::max()});
    root.Finish();
    const bool hasLevel = std::ranges::any_of(
        level._objects, [](const Object& object) { return object.name == RootObjectName; });
    if (!hasLevel) {
        throw engine::ContentError(file, "$.objects",
                                   fmt::format("no root object named \"{}\"", RootObjectName));
    }
    return level;
}

LevelFile LevelFile::Load(const std::filesystem::path& path, const PieceLibrary& pieces) {
    return Read(engine::ReadContentFile(path), path.string(), pieces);
}

std::filesystem::path LevelFile::PathOf(const std::filesystem::path& levelsFolder,
                                        std::string_view levelName) {
    // "v3-Stage-1" gives "v3-Stage-1.json" in the levels folder.
    return levelsFolder / (std::string(levelName) + ".json");
}

void LevelFile::Build(engine::Scene& scene) const {
    for (const Object& object : _objects) {
        BuildObject(object, scene.CreateObject(object.name));
    }
}

}  // namespace game
