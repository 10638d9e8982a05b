#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "game/device/AutoQuality.h"
#include "game/device/AutoQualityCamera.h"
#include "tests/gfx/GfxFixture.h"

namespace engine::gfx::testing {
namespace {

using game::DeviceRank;

constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
// Between the lowest rank's far clip (100) and the highest's (350).
constexpr float TowerDistance = 180.0f;

// The camera set-up of the game in small: the real camera with its brain, and a rig whose virtual
// camera the device's quality trims. A tall red tower stands far down the view.
class ViewDistanceTest : public GfxFixture {
protected:
    void TearDown() override {
        game::AutoQuality::SetRankOverride(std::nullopt);
        game::AutoQuality::AssessQuality();
        RenderSettings::Active() = saved;
    }

    // What the screen shows straight ahead on a device of this rank, with or without the tower.
    Color Ahead(DeviceRank rank, bool withTower) {
        game::AutoQuality::SetRankOverride(rank);
        game::AutoQuality::AssessQuality();
        // The quality is applied as the rig first runs: each rank gets a new set-up.
        const std::vector<SceneObject*> previous = scene.RootObjects();
        for (SceneObject* root : previous) {
            runtime.Destroy(*root);
        }
        runtime.Step();
        Scene& main = scene;
        Camera* screen = nullptr;
        {
            Runtime::BuildScope scope(runtime);
            SceneObject& view = main.CreateObject("Main Camera");
            screen = &view.AddComponent<Camera>();
            view.AddComponent<CameraBrain>();
            SceneObject& rig = main.CreateObject("CameraRig");
            rig.CreateChild("Playing").AddComponent<VirtualCamera>().SetLens({60.0f, 0.3f, 1000.0f});
            rig.AddComponent<game::AutoQualityCamera>();
            main.CreateObject("Sun").AddComponent<Light>().SetColor(Color::White());
            if (withTower) {
                SceneObject& tower = main.CreateObject("Tower");
                tower.GetTransform().SetPosition({0.0f, 0.0f, TowerDistance});
                tower.AddComponent<MeshRenderer>(primitives::Box({80.0f, 80.0f, 4.0f}),
                                                 Renderer::MaterialList{Colored(Red)});
            }
        }
        runtime.Step();
        runtime.Step();
        renderer->Render(runtime, RenderSettings::Active(), target->Target());
        return PixelAt(Image::Read(target->Target()), *screen, {0.0f, 0.0f, TowerDistance});
    }

    RenderSettings saved = RenderSettings::Active();
};

TEST_F(ViewDistanceTest, TheLowestRanksFarClipHidesWhatTheHighestShows) {
    RenderSettings::Active().SetFog(true);
    RenderSettings::Active().SetFogColor(Color::FromBytes(40, 200, 40));

    const Color sky = Ahead(DeviceRank::HIGH_END, false);
    const Color high = Ahead(DeviceRank::HIGH_END, true);
    const Color low = Ahead(DeviceRank::VERY_LOW_END, true);
    // The highest rank sees the tower through thin haze: red over the fog's green.
    EXPECT_GT(high.r, high.g + 0.2f);
    EXPECT_GT(high.r, high.b + 0.2f);
    EXPECT_THAT(high, ::testing::Not(NearColor(sky)));
    // The lowest rank clips it away: the sky shows where it stands.
    EXPECT_THAT(low, NearColor(sky));
}

}  // namespace
}  // namespace engine::gfx::testing
