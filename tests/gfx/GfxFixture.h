// A hidden window with a GL context (the offscreen video driver unless told otherwise), a scene
// renderer and a runtime with one scene, plus helpers that build a camera, a light and coloured
// objects. Tests skip, saying why, when the machine gives no GL context.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/gfx/Framebuffer.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/SceneRenderer.h"
#include "engine/gfx/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Runtime.h"

namespace engine::gfx::testing {

// One context for the whole test program, opened on first use and kept to the end of the process:
// opening one is slow in software, and tearing a Mesa context down leaks a little inside the driver,
// which the leak checker would lay at the tests' door.
struct GlContext {
    std::unique_ptr<Window> window;
    std::unique_ptr<SceneRenderer> renderer;
    std::string problem;

    static GlContext& Shared() {
        static GlContext* context = [] {
            auto* made = new GlContext;
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            made->window =
                Window::Open({.width = 64, .height = 64, .hidden = true, .vsync = false}, made->problem);
            if (made->window) {
                made->renderer = SceneRenderer::Create(made->problem);
            }
            return made;
        }();
        return *context;
    }
};

inline std::shared_ptr<Material> Colored(const Color& color, float mode = 0.0f) {
    auto material = Material::Create("Colour", "Standard");
    material->SetMainColor(color);
    material->SetFloat("_Mode", mode);
    return material;
}

class GfxFixture : public ::testing::Test {
protected:
    static constexpr int Size = 64;

    void SetUp() override {
        GlContext& context = GlContext::Shared();
        if (!context.renderer) {
            GTEST_SKIP() << "no GL context could be made: " << context.problem;
        }
        renderer = context.renderer.get();
        target = std::make_unique<Framebuffer>(Size, Size);
        settings.SetAmbientLight(Color::Black());
    }

    // A camera at `position` looking along +Z, clearing to the sky.
    Camera& MakeCamera(const Vec3& position = {0.0f, 0.0f, -5.0f}, const Vec3& euler = Vec3{0.0f}) {
        SceneObject& object = scene.CreateObject("Camera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }

    // A white light shining straight along +Z, onto faces that look back at a camera behind them.
    Light& MakeLight() {
        SceneObject& object = scene.CreateObject("Sun");
        Light& light = object.AddComponent<Light>();
        light.SetColor(Color::White());
        return light;
    }

    MeshRenderer& MakeObject(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                             const Vec3& position = Vec3{0.0f}) {
        SceneObject& object = scene.CreateObject(mesh->name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<MeshRenderer>(std::move(mesh),
                                                 Renderer::MaterialList{std::move(material)});
    }

    Image Draw() {
        renderer->Render(runtime, settings, target->Target());
        return Image::Read(target->Target());
    }

    // The pixel where a world point lands, seen by `camera`.
    static Color PixelAt(const Image& image, const Camera& camera, const Vec3& world) {
        const Vec3 viewport = camera.WorldToViewportPoint(world, 1.0f);
        return image.ColorAt(static_cast<int>(viewport.x * Size),
                             static_cast<int>((1.0f - viewport.y) * Size));
    }

    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Picture");
    RenderSettings settings;
    SceneRenderer* renderer = nullptr;
    std::unique_ptr<Framebuffer> target;
};

// Colour components within 3/255 of each other.
MATCHER_P(NearColor, expected, "") {
    const float tolerance = 3.0f / 255.0f;
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance;
}

}  // namespace engine::gfx::testing
