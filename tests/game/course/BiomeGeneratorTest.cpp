#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/ResourceStore.h"
#include "engine/platform/SaveStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Runtime.h"
#include "game/course/BiomeGenerator.h"
#include "game/course/BiomeGeneratorTemplate.h"
#include "game/course/BiomeScenery.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameSetting.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveDataManager.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using engine::RenderSettings;
using Gradient = RenderSettings::SkyGradient;
using nlohmann::json;

// Rounded to three decimals for failure messages; the comparisons use the colours themselves.
std::string Describe(const engine::Color& color) {
    return fmt::format("({:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b);
}

::testing::AssertionResult SkyIs(const Gradient& expected) {
    // All three bands must be equal with no tolerance, so a turn that is still under way, or that
    // stops just short, does not pass.
    const Gradient sky = RenderSettings::Active().Sky();
    if (sky.top == expected.top && sky.horizon == expected.horizon && sky.bottom == expected.bottom) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "sky " << Describe(sky.top) << " " << Describe(sky.horizon) << " " << Describe(sky.bottom)
           << ", expected " << Describe(expected.top) << " " << Describe(expected.horizon) << " "
           << Describe(expected.bottom);
}

::testing::AssertionResult FogIs(const engine::Color& expected) {
    const engine::Color& fog = RenderSettings::Active().FogColor();
    if (fog == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "fog " << Describe(fog) << ", expected " << Describe(expected);
}

// The generator in a main scene of its own: the build switches, the real settings assets (which a
// test may rewrite first), the save data and the generator object with its four sceneries. The
// sky material and fog colour of the process are put back afterwards.
class BiomeGeneratorTest : public ::testing::Test {
protected:
    BiomeGeneratorTest()
        : previousSky_(RenderSettings::Active().SkyMaterial()),
          previousFog_(RenderSettings::Active().FogColor()) {
        // The generator recolours this copy, so the material put back later still has its original
        // colours. There must be an active sky material already, because the pointer is followed
        // without a check.
        RenderSettings::Active().SetSkyMaterial(previousSky_->Clone());
        std::filesystem::create_directories(Settings());
        // Every file is copied, so a test can rewrite or delete one without touching the real
        // content folder.
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(IRONSTACK_CONTENT_DIR) / "settings")) {
            std::filesystem::copy_file(entry.path(), Settings() / entry.path().filename());
        }
    }
    ~BiomeGeneratorTest() override {
        // The scene goes first, so nothing in it can recolour the sky or fog after they have been
        // restored.
        runtime.reset();
        RenderSettings::Active().SetSkyMaterial(previousSky_);
        RenderSettings::Active().SetFogColor(previousFog_);
    }

    std::filesystem::path Settings() const { return content.Path() / "settings"; }
    // Replaces whole top-level keys instead of merging into them: passing "biomes" swaps the
    // entire list of records. Keys that are not passed keep their values.
    void PatchBiomeSetting(const json& changes) {
        json asset = json::parse(engine::testing::ReadText(Settings() / "BiomeSetting.json"));
        asset.update(changes);
        engine::testing::WriteText(Settings() / "BiomeSetting.json", asset.dump(4));
    }

    void Start(BuildSettings::Fields build = {}) {
        // The old runtime's objects were given the resource and save stores, so it must be gone
        // before those are replaced. This also lets one test call Start several times.
        runtime.reset();
        resources.emplace(Settings());
        saves.emplace(data.Path());
        runtime.emplace();
        main = &runtime->Scenes().CreateScene("Main");
        {
            // These three come before the generator, because settings and save data are reached
            // through their instances once the scene runs.
            engine::Runtime::BuildScope scope(*runtime);
            main->CreateObject("BuildSettings").AddComponent<BuildSettings>(build);
            main->CreateObject("GameSetting").AddComponent<GameSetting>(*resources);
            main->CreateObject("SaveDataManager").AddComponent<SaveDataManager>(*saves);
        }
        AddGenerator();
        // One step lets the generator start up, so tests can check the first sky right after
        // Start.
        runtime->Step();
    }
    // A generator of its own, as a reload of the main scene brings.
    void AddGenerator() {
        // Points generator at the new object but does not remove an earlier one; a caller that
        // wants a single generator must destroy the old one first.
        engine::Runtime::BuildScope scope(*runtime);
        generator = &main->CreateObject(BiomeGeneratorTemplate().Name());
        BiomeGeneratorTemplate().Build(*generator);
    }

    // What the game flow does once it has put the named level in place.
    void LoadLevel(const std::string& name) {
        // The name has to be stored before the event, since the event carries none and the biome
        // is chosen from the save data.
        SaveDataManager::Instance()->Data().CurrentLevelName = name;
        InGameEvents::Trigger(GameEventType::StageLoaded);
    }

    // Follows the pointer unchecked, so this and the colour helpers built on it cannot be used
    // when the biome setting is absent.
    const BiomeSetting& Setting() const { return *GameSetting::Instance()->Biome(); }
    Gradient SkyOf(Biome biome) const {
        const BiomeInfo& info = Setting().GetInfo(biome);
        // The order matters: sky, equator and ground colours fill the gradient's top, horizon and
        // bottom.
        return {info.SkyColor(), info.SkyEquatorColor(), info.SkyGroundColor()};
    }
    engine::Color FogOf(Biome biome) const { return Setting().GetInfo(biome).FogColor(); }
    Gradient BoostSky() const {
        return {Setting().SkyColorBoost(), Setting().SkyEquatorColorBoost(), Setting().SkyGroundColorBoost()};
    }
    Gradient EndGameSky() const {
        return {Setting().SkyColorEndGame(), Setting().SkyEquatorColorEndGame(),
                Setting().SkyGroundColorEndGame()};
    }

    // Which scenery children are visible, in child order.
    std::vector<bool> Shown() const {
        // Takes the parents into account, so every entry is false while the generator object
        // itself is inactive. The fight test relies on this.
        std::vector<bool> shown;
        for (const engine::Transform* child : generator->GetTransform().Children()) {
            shown.push_back(child->GetSceneObject().ActiveInHierarchy());
        }
        return shown;
    }

    engine::testing::TempFolder content;
    engine::testing::TempFolder data;
    // The stores are declared before the runtime that uses them, so they are destroyed after it.
    std::optional<engine::ResourceStore> resources;
    std::optional<engine::SaveStore> saves;
    std::optional<engine::Runtime> runtime;
    engine::Scene* main = nullptr;
    engine::SceneObject* generator = nullptr;

private:
    std::shared_ptr<engine::Material> previousSky_;
    engine::Color previousFog_;
};

// Entries follow the biome values, which are also the child indices of the sceneries; the rooftops
// are the first.
const std::vector<bool> ROOFTOPS_SHOWN{true, false, false, false};

// Which scenery child alone is shown for a biome.
std::vector<bool> OnlyShown(Biome biome) {
    std::vector<bool> shown(std::size(BIOME_NAMES), false);
    shown[static_cast<size_t>(biome)] = true;
    return shown;
}

TEST_F(BiomeGeneratorTest, TheLevelPicksTheSkyTheFogAndTheScenery) {
    // One step of the order every two cleared levels, so that the steps are short to count.
    PatchBiomeSetting(
        {{"biomeChangeInterval", 2}, {"biomeOrder", {"Island", "RoofBuildings", "Island2", "Bonus"}}});
    struct Case {
        const char* level;
        int32_t clearCount;
        std::optional<Biome> fixed;
        Biome expected;
    };
    const Case cases[] = {
        // Normal levels walk the order as levels are cleared, and start over after its end.
        {"v3-Stage-1", 0, std::nullopt, Biome::Island},
        {"v3-Stage-2", 1, std::nullopt, Biome::Island},
        {"v3-Stage-3", 2, std::nullopt, Biome::RoofBuildings},
        {"v3-Stage-5", 5, std::nullopt, Biome::Island2},
        {"v3-Stage-7", 7, std::nullopt, Biome::Bonus},
        {"v3-Stage-9", 8, std::nullopt, Biome::Island},
        // A damaged save's negative count starts the order from its beginning.
        {"v3-Stage-1", -3, std::nullopt, Biome::Island},
        // "Bonus" in the name, as written, wins over the order.
        {"Stage-Bonus-3", 2, std::nullopt, Biome::Bonus},
        {"BonusRun", 0, std::nullopt, Biome::Bonus},
        {"bonus-lowercase", 2, std::nullopt, Biome::RoofBuildings},
        {"", 0, std::nullopt, Biome::Island},
        // The fixed biome of the build wins over the name and the order.
        {"Stage-Bonus-3", 0, Biome::RoofBuildings, Biome::RoofBuildings},
        {"v3-Stage-1", 5, Biome::Island, Biome::Island},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("level \"{}\", {} cleared, fixed biome {}", test.level, test.clearCount,
                                 test.fixed ? static_cast<int>(*test.fixed) : -1));
        Start({.useFixedBiome = test.fixed.has_value(),
               .fixedBiome = test.fixed.value_or(Biome::RoofBuildings)});
        // Before the level is in place, every level looks like the rooftops.
        EXPECT_TRUE(SkyIs(SkyOf(Biome::RoofBuildings)));
        EXPECT_TRUE(FogIs(FogOf(Biome::RoofBuildings)));
        EXPECT_EQ(Shown(), ROOFTOPS_SHOWN);

        SaveDataManager::Instance()->Data().ClearCount = test.clearCount;
        LoadLevel(test.level);
        EXPECT_TRUE(SkyIs(SkyOf(test.expected)));
        EXPECT_TRUE(FogIs(FogOf(test.expected)));
        ASSERT_TRUE(generator->GetComponent<BiomeGenerator>()->CurrentBiome());
        EXPECT_EQ(generator->GetComponent<BiomeGenerator>()->CurrentBiome()->Biome(), test.expected);
        EXPECT_EQ(Shown(), OnlyShown(test.expected));
    }
}

// The shipped order shows every biome within the first levels a player clears.
TEST_F(BiomeGeneratorTest, TheShippedOrderReachesEveryBiome) {
    Start();
    std::vector<bool> seen(std::size(BIOME_NAMES), false);
    for (int32_t cleared = 0; cleared < 40; ++cleared) {
        SaveDataManager::Instance()->Data().ClearCount = cleared;
        LoadLevel(fmt::format("v3-Stage-{}", cleared + 1));
        seen[static_cast<size_t>(generator->GetComponent<BiomeGenerator>()->CurrentBiome()->Biome())] = true;
    }
    EXPECT_EQ(seen, std::vector<bool>(std::size(BIOME_NAMES), true));
}

TEST_F(BiomeGeneratorTest, AMissingBiomeRecordFallsBackToTheFirstOne) {
    const json asset = json::parse(engine::testing::ReadText(Settings() / "BiomeSetting.json"));
    // Island2 is put at the front and Bonus at the back, so Island2 is first whatever the order in
    // the file. The rooftops have no record left and must fall back.
    json kept = json::array();
    for (const json& record : asset["biomes"]) {
        if (record["biome"] == "Island2") {
            kept.insert(kept.begin(), record);
        } else if (record["biome"] == "Bonus") {
            kept.push_back(record);
        }
    }
    PatchBiomeSetting({{"biomes", kept}});
    Start();
    const Gradient firstSky = SkyOf(Biome::Island2);

    // The first record stands in for the rooftops, its scenery included.
    EXPECT_TRUE(SkyIs(firstSky));
    EXPECT_TRUE(FogIs(FogOf(Biome::Island2)));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));

    LoadLevel("Stage-Bonus-1");
    EXPECT_TRUE(SkyIs(SkyOf(Biome::Bonus)));
    // The bonus level has its own record, so going back to an ordinary level shows that the
    // fallback is applied on each load, not just at the start.
    LoadLevel("v3-Stage-2");
    EXPECT_TRUE(SkyIs(firstSky));
    EXPECT_TRUE(FogIs(FogOf(Biome::Island2)));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(BiomeGeneratorTest, TheFightAndTheEndRunRecolourTheSky) {
    Start();
    LoadLevel("Stage-Bonus-2");
    const Gradient biomeSky = SkyOf(Biome::Bonus);

    InGameEvents::Trigger(GameEventType::FightEnemiesPhaseStarted);
    EXPECT_FALSE(generator->ActiveSelf());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
    runtime->RunFor(0.25);
    // On the way: neither the one nor the other.
    EXPECT_FALSE(SkyIs(biomeSky));
    EXPECT_FALSE(SkyIs(BoostSky()));
    runtime->RunFor(0.3);
    EXPECT_TRUE(SkyIs(BoostSky()));

    InGameEvents::Trigger(GameEventType::FightEnemiesPhaseEnded);
    EXPECT_EQ(Shown(), OnlyShown(Biome::Bonus));
    runtime->RunFor(0.55);
    EXPECT_TRUE(SkyIs(biomeSky));
    EXPECT_TRUE(FogIs(FogOf(Biome::Bonus)));

    InGameEvents::Trigger(GameEventType::FightEnemiesGameReachMaxReward);
    runtime->RunFor(1.9);
    EXPECT_TRUE(SkyIs(biomeSky));
    runtime->RunFor(0.7);
    EXPECT_TRUE(SkyIs(EndGameSky()));

    InGameEvents::Trigger(GameEventType::FightEnemiesGamePassedFinishLine);
    runtime->RunFor(0.55);
    EXPECT_TRUE(SkyIs(biomeSky));
}

TEST_F(BiomeGeneratorTest, ANewerSkyTakesOverFromATurnUnderWay) {
    Start();
    BiomeGenerator& biomes = *generator->GetComponent<BiomeGenerator>();
    // A half-second turn is interrupted at 0.2 s, with 0.3 s still to go. The 0.5 s run afterwards
    // goes past its planned end, so a turn that was still alive would show.
    biomes.SetBoostSky(0.5f);
    runtime->RunFor(0.2);
    // Applied at once, it must not be undone by the rest of the earlier turn.
    biomes.SetCurrentBiomeSky(0.0f);
    EXPECT_TRUE(SkyIs(SkyOf(Biome::RoofBuildings)));
    runtime->RunFor(0.5);
    EXPECT_TRUE(SkyIs(SkyOf(Biome::RoofBuildings)));
}

TEST_F(BiomeGeneratorTest, ASkyTurnEndsWithTheLevelThatStartedIt) {
    Start();
    LoadLevel("v3-Stage-1");
    InGameEvents::Trigger(GameEventType::FightEnemiesPhaseStarted);
    // Stops early in the turn, which takes about half a second, so most of it is left when its
    // generator is destroyed.
    runtime->RunFor(0.1);
    // The main scene reloads: the old generator goes and a new one colours the sky for the next level.
    runtime->Destroy(*generator);
    runtime->Step();
    AddGenerator();
    runtime->Step();
    LoadLevel("v3-Stage-2");
    // Well past the time the old turn would have needed. Had it survived, it would have left the
    // boost sky over the new level.
    runtime->RunFor(1.0);
    EXPECT_TRUE(SkyIs(SkyOf(Biome::RoofBuildings)));
    EXPECT_EQ(Shown(), ROOFTOPS_SHOWN);
}

TEST_F(BiomeGeneratorTest, WithoutABiomeSettingTheSkyAndFogStayAsTheyAre) {
    // Removed before Start, which reads the folder, so the game runs with no biome setting at all.
    std::filesystem::remove(Settings() / "BiomeSetting.json");
    RenderSettings::Active().SetFogColor(engine::Color::FromBytes(1, 2, 3));
    // Taken before Start, so a change made while the generator starts up would count as well.
    const Gradient before = RenderSettings::Active().Sky();
    Start();
    ASSERT_EQ(GameSetting::Instance()->Biome(), nullptr);
    for (const GameEventType event :
         {GameEventType::StageLoaded, GameEventType::FightEnemiesPhaseStarted,
          GameEventType::FightEnemiesPhaseEnded, GameEventType::FightEnemiesGameReachMaxReward}) {
        InGameEvents::Trigger(event);
    }
    // Longer than the 2.6 s by which the end run's delayed sky is complete in the test above, so a
    // late change would be caught too.
    runtime->RunFor(3.0);
    EXPECT_TRUE(SkyIs(before));
    EXPECT_TRUE(FogIs(engine::Color::FromBytes(1, 2, 3)));
    EXPECT_EQ(Shown(), ROOFTOPS_SHOWN);
}

// Every scenery keeps out of the course's corridor and lines both sides of the course along its
// whole length.
TEST_F(BiomeGeneratorTest, SceneryLinesTheCourseWithoutEnteringIt) {
    Start();
    // One child per biome name, since the loop uses the biome value as a child index.
    ASSERT_EQ(generator->GetTransform().ChildCount(), static_cast<int>(std::size(BIOME_NAMES)));
    for (const auto& [name, biome] : BIOME_NAMES) {
        SCOPED_TRACE(std::string(name));
        const engine::SceneObject& scenery =
            generator->GetTransform().GetChild(static_cast<int>(biome)).GetSceneObject();
        EXPECT_EQ(scenery.Name(), name);
        // Inactive objects are included, because three of the four sceneries are hidden at this
        // point.
        const auto renderers = scenery.GetComponentsInChildren<engine::MeshRenderer>(true);
        ASSERT_FALSE(renderers.empty());
        int intrusions = 0;
        // Per side (left, right): whether some piece stands near the spawn point and near the end.
        bool nearStart[2] = {false, false};
        bool nearEnd[2] = {false, false};
        for (const engine::MeshRenderer* renderer : renderers) {
            const engine::Mat4& toWorld = renderer->GetTransform().LocalToWorldMatrix();
            for (const engine::Vec3& local : renderer->GetMesh()->positions) {
                // The fourth component of 1 makes the matrix apply the piece's position as well as
                // its turn and scale. Checking vertices instead of centres catches a wide piece
                // that stands outside but reaches in.
                const engine::Vec3 world{toWorld * engine::Vec4{local, 1.0f}};
                // A vertex intrudes only if it is both above the height limit and within the half
                // width, so low ground may pass under the course.
                if (world.y > SceneryClearBelowY && std::abs(world.x) < SceneryClearX) {
                    ++intrusions;
                }
            }
            const engine::Vec3 centre = renderer->GetTransform().Position();
            // The sides are judged by the piece's own position, with x = 0 counted as right. A
            // piece at x = -12 and z = 3 marks the left side as lined near the start.
            const int side = centre.x < 0.0f ? 0 : 1;
            nearStart[side] = nearStart[side] || (centre.z < 5.0f && std::abs(centre.x) < 40.0f);
            // Near the end means beyond the last 40 units before SceneryEndZ; the limit on x keeps
            // distant background pieces from counting as lining the course.
            nearEnd[side] = nearEnd[side] || (centre.z > SceneryEndZ - 40.0f && std::abs(centre.x) < 40.0f);
        }
        EXPECT_EQ(intrusions, 0);
        EXPECT_TRUE(nearStart[0] && nearStart[1]);
        EXPECT_TRUE(nearEnd[0] && nearEnd[1]);
    }
}

}  // namespace
}  // namespace game
