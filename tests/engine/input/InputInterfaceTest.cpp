// The fingers the input samples reach the interface: a tap on a button clicks it on release, and a
// press that slides off it does not.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

class InputInterfaceTest : public ::testing::TestWithParam<PlatformKind> {
protected:
    InputInterfaceTest() {
        Canvas::SetScreenSize({1080.0f, 1920.0f});
        Scene& scene = runtime.Scenes().CreateScene("Test");
        scene.CreateObject("EventSystem").AddComponent<EventSystem>();
        SceneObject& root = scene.CreateObject("UI");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        SceneObject& object = scene.CreateObject("Button");
        auto& rect = object.AddComponent<RectTransform>();
        object.GetTransform().SetParent(&root.GetTransform());
        rect.SetAnchoredPosition({0.0f, 0.0f});
        rect.SetSizeDelta({200.0f, 100.0f});
        button = &object.AddComponent<Button>();
        button->SetTargetGraphic(&object.AddComponent<Image>());
        button->AddClickListener([this] { ++clicks; });
        script = &input.UseSource<ScriptedTouchSource>(GetParam());
        runtime.Step();
    }

    Runtime runtime;
    Input input{runtime};
    Button* button = nullptr;
    ScriptedTouchSource* script = nullptr;
    int clicks = 0;
    // The button's middle, at the screen's centre.
    const Vec2 centre{540.0f, 960.0f};
};

TEST_P(InputInterfaceTest, ATapClicksOnRelease) {
    script->Press(centre).Hold(2);
    runtime.Step();
    EXPECT_TRUE(button->IsPressed());
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(clicks, 0);
    script->Release();
    runtime.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
}

TEST_P(InputInterfaceTest, APressThatEndsOffTheButtonDoesNotClick) {
    script->Press(centre).MoveTo(centre + Vec2{400.0f, 0.0f}, 3).Release();
    for (int frame = 0; frame < 6; ++frame) {
        runtime.Step();
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
}

INSTANTIATE_TEST_SUITE_P(Platforms, InputInterfaceTest,
                         ::testing::Values(PlatformKind::Android, PlatformKind::Desktop),
                         [](const auto& info) {
                             return info.param == PlatformKind::Android ? "Touch" : "Mouse";
                         });

}  // namespace
}  // namespace engine
