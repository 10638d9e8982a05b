#include "game/course/BiomeGeneratorTemplate.h"

#include <iterator>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/course/BiomeGenerator.h"
#include "game/course/BiomeScenery.h"

namespace game {
namespace {

// The generator finds a biome's scenery by the biome's number.
static_assert([] {
    for (size_t index = 0; index < std::size(BIOME_NAMES); ++index) {
        if (static_cast<size_t>(BIOME_NAMES[index].value) != index) {
            return false;
        }
    }
    return true;
}());

void BuildBiomeGenerator(engine::SceneObject& root) {
    // The children come first: the generator picks among them as soon as it wakes.
    for (const auto& [name, biome] : BIOME_NAMES) {
        BuildBiomeScenery(root.CreateChild(std::string(name)), biome);
    }
    root.AddComponent<BiomeGenerator>();
}

}  // namespace

const engine::ObjectTemplate& BiomeGeneratorTemplate() {
    static const engine::ObjectTemplate generator("BiomeGenerator", &BuildBiomeGenerator);
    return generator;
}

}  // namespace game
