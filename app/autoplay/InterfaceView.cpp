#include "app/autoplay/InterfaceView.h"

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/frame/FadeManager.h"

namespace app {
namespace {

// The interface root of the main scene, under which every window hangs.
constexpr std::string_view InterfaceRoot = "UI";
constexpr std::string_view Gauge = "RVGauge";
constexpr std::string_view GaugeCursor = "Cursor";
// A fade this close to its end reads as done; a greyed-out button (0.4) reads as not pressable.
constexpr float ShownAlpha = 0.95f;
// Shares of the screen tried around the preferred point for a press that meets no interface.
constexpr std::array<float, 5> SpotSteps{0.0f, 0.08f, -0.08f, 0.16f, -0.16f};

engine::SceneObject* FindBelow(engine::SceneObject& object, std::string_view name) {
    for (engine::Transform* child : object.GetTransform().Children()) {
        engine::SceneObject& found = child->GetSceneObject();
        if (found.Name() == name) {
            return &found;
        }
        if (engine::SceneObject* deeper = FindBelow(found, name)) {
            return deeper;
        }
    }
    return nullptr;
}

float SignedDegrees(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

bool FullyShown(const engine::SceneObject& object) {
    const engine::CanvasGroup::State state = engine::CanvasGroup::Resolve(object);
    return state.alpha >= ShownAlpha && state.interactable;
}

}  // namespace

engine::SceneObject* InterfaceView::Window(std::string_view window) const {
    const engine::SceneManager& scenes = runtime_.Scenes();
    for (int index = 0; index < scenes.SceneCount(); ++index) {
        if (engine::SceneObject* root = scenes.GetSceneAt(index).FindRoot(InterfaceRoot)) {
            for (engine::Transform* child : root->GetTransform().Children()) {
                if (child->GetSceneObject().Name() == window &&
                    !child->GetSceneObject().IsMarkedForDestroy()) {
                    return &child->GetSceneObject();
                }
            }
        }
    }
    return nullptr;
}

bool InterfaceView::IsOpen(std::string_view window) const {
    const engine::SceneObject* object = Window(window);
    if (!object || !object->ActiveInHierarchy()) {
        return false;
    }
    const engine::Canvas* canvas = object->GetComponent<engine::Canvas>();
    return (!canvas || canvas->Enabled()) && FullyShown(*object);
}

engine::SceneObject* InterfaceView::Find(std::string_view window, std::string_view name) const {
    engine::SceneObject* object = Window(window);
    engine::SceneObject* found = object ? FindBelow(*object, name) : nullptr;
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

std::optional<ButtonSight> InterfaceView::Button(std::string_view window, std::string_view button) const {
    const engine::SceneObject* object = Find(window, button);
    const engine::RectTransform* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        return std::nullopt;
    }
    const std::array<engine::Vec3, 4> corners = rect->WorldCorners();
    ButtonSight sight;
    sight.centre = engine::Vec2{corners[0] + corners[2]} * 0.5f;
    const engine::Button* control = object->GetComponent<engine::Button>();
    if (!control) {
        control = object->GetComponentInChildren<engine::Button>();
    }
    const engine::EventSystem* events = engine::EventSystem::Current();
    const engine::Graphic* hit = events ? events->Raycast(sight.centre) : nullptr;
    const bool onTop =
        hit && (&hit->GetSceneObject() == object || hit->GetTransform().IsChildOf(object->GetTransform()));
    sight.pressable = IsOpen(window) && control && control->IsInteractable() && FullyShown(*object) && onTop;
    return sight;
}

std::optional<std::string> InterfaceView::Label(std::string_view window, std::string_view label) const {
    const engine::SceneObject* object = Find(window, label);
    const engine::TextLabel* text = object ? object->GetComponentInChildren<engine::TextLabel>() : nullptr;
    return text ? std::optional<std::string>(text->Text()) : std::nullopt;
}

std::optional<float> InterfaceView::CursorAngle(std::string_view window) const {
    engine::SceneObject* gauge = Find(window, Gauge);
    const engine::SceneObject* cursor = gauge ? FindBelow(*gauge, GaugeCursor) : nullptr;
    if (!cursor) {
        return std::nullopt;
    }
    return SignedDegrees(cursor->GetTransform().LocalEulerAngles().z);
}

bool InterfaceView::LoadingScreenUp() const {
    // The plain look-up: between scenes there may be no loading screen to see, which is no fault.
    const game::FadeManager* fade = game::SingletonBehaviour<game::FadeManager>::Instance();
    const engine::CanvasGroup* screen = fade ? fade->LoadingBackground() : nullptr;
    return screen && screen->Alpha() >= ShownAlpha && screen->BlocksRaycasts();
}

std::optional<engine::Vec2> InterfaceView::FreeSpot(const engine::Vec2& preferred) const {
    const engine::EventSystem* events = engine::EventSystem::Current();
    const engine::Vec2 screen = engine::Canvas::ScreenSize();
    if (!events || LoadingScreenUp()) {
        return std::nullopt;
    }
    for (const float up : SpotSteps) {
        for (const float across : SpotSteps) {
            const engine::Vec2 spot = (preferred + engine::Vec2{across, up}) * screen;
            if (!events->IsPointerOverInterface(spot)) {
                return spot;
            }
        }
    }
    return std::nullopt;
}

}  // namespace app
