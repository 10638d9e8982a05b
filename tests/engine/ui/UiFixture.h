// A runtime with one scene holding an overlay canvas on a 1080 x 1920 screen (one pixel per
// canvas unit, centre at 540, 960) and an event system, plus helpers that build elements.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

inline constexpr Vec2 ScreenCentre{540.0f, 960.0f};

class UiFixture : public ::testing::Test {
protected:
    UiFixture() { Canvas::SetScreenSize({1080.0f, 1920.0f}); }
    ~UiFixture() override { Canvas::SetScreenSize({1080.0f, 1920.0f}); }

    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Interface");
    SceneObject& canvasObject = MakeCanvas("Canvas");
    EventSystem& events = scene.CreateObject("EventSystem").AddComponent<EventSystem>();

    SceneObject& MakeCanvas(std::string name, int sortOrder = 0) {
        SceneObject& object = scene.CreateObject(std::move(name));
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>().SetSortOrder(sortOrder);
        return object;
    }

    // A fixed-size element whose centre sits `position` away from its parent's centre.
    static SceneObject& Element(SceneObject& parent, std::string name, const Vec2& size,
                                const Vec2& position = Vec2{0.0f}) {
        SceneObject& object = parent.CreateChild(std::move(name));
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }

    // An element with an image that takes pointers.
    static SceneObject& Panel(SceneObject& parent, std::string name, const Vec2& size,
                              const Vec2& position = Vec2{0.0f}) {
        SceneObject& object = Element(parent, std::move(name), size, position);
        object.AddComponent<Image>();
        return object;
    }

    static RectTransform& RectOf(SceneObject& object) { return *object.GetComponent<RectTransform>(); }

    void Tap(const Vec2& at, int pointerId = 0) {
        events.PointerDown(pointerId, at);
        events.PointerUp(pointerId, at);
    }
};

inline void ExpectNear(const Vec2& actual, const Vec2& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Lower-left and upper-right corners on the screen.
inline void ExpectScreenRect(const RectTransform& rect, const Vec2& min, const Vec2& max) {
    const auto corners = rect.WorldCorners();
    ExpectNear(Vec2{corners[0]}, min);
    ExpectNear(Vec2{corners[2]}, max);
}

}  // namespace engine::testing
