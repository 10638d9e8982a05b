#include "game/scenes/FadeManagerTemplate.h"

#include <array>
#include <string>

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/device/ExpandMethod.h"
#include "game/device/FitForScreen.h"
#include "game/frame/CanvasSortOrder.h"
#include "game/frame/FadeManager.h"
#include "game/frame/LayerNo.h"
#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/kit/Term.h"

namespace game {
namespace {

constexpr engine::Color SkyTop = engine::Color::FromBytes(64, 48, 132);
constexpr engine::Color SkyBottom = engine::Color::FromBytes(14, 12, 32);
constexpr engine::Color Glow = engine::Color::FromBytes(140, 120, 255, 9);
constexpr engine::Color Steel = engine::Color::FromBytes(196, 200, 214);
constexpr engine::Color SteelDark = engine::Color::FromBytes(140, 145, 162);

// The halo's rings as shares of its square, the largest first, and how far its middle sits above
// the screen's: on a 9:16 screen, 1300 units across down to 460, 60 units up.
constexpr std::array<float, 8> HaloRings{1300.0f / 1920.0f, 1180.0f / 1920.0f, 1060.0f / 1920.0f,
                                         940.0f / 1920.0f,  820.0f / 1920.0f,  700.0f / 1920.0f,
                                         580.0f / 1920.0f,  460.0f / 1920.0f};
constexpr float HaloLift = 60.0f / 1920.0f;
// Beyond any ring's half size: the rings are drawn round at whatever size the halo gets.
constexpr float RoundCorners = 1.0e6f;

// A soft halo behind the barbell: rings of faint light on top of each other, laid out in shares of
// a square that FitForScreen makes as tall as the screen (Fill), so that on any window shape the
// halo stays round and keeps its share of the screen.
void Halo(engine::SceneObject& background) {
    engine::RectTransform& halo = kit::AddElement(background, "Halo", {});
    auto& frame = halo.GetSceneObject().AddComponent<engine::Image>();
    frame.SetColor(engine::Color::Clear());
    frame.SetRaycastTarget(false);
    for (const float share : HaloRings) {
        engine::RectTransform& ring = kit::AddFill(halo.GetSceneObject(), "Glow");
        const float middle = 0.5f + HaloLift;
        ring.SetAnchors({0.5f - 0.5f * share, middle - 0.5f * share},
                        {0.5f + 0.5f * share, middle + 0.5f * share});
        auto& image = ring.GetSceneObject().AddComponent<engine::Image>();
        image.SetColor(Glow);
        image.SetCornerRadius(RoundCorners);
        image.SetRaycastTarget(false);
    }
    halo.GetSceneObject().AddComponent<FitForScreen>(&frame, ExpandMethod::Fill, engine::Vec2{1.0f});
}

// A vertical gradient from bands hanging from the top edge, each shorter and lighter than the one
// before; the screen is square-cornered, so the bands meet without seams.
void Sky(engine::SceneObject& background) {
    constexpr int Bands = 48;
    for (int i = 0; i < Bands; ++i) {
        const float share = 1.0f - static_cast<float>(i) / Bands;
        auto& band = kit::AddFill(background, "Sky" + std::to_string(i));
        band.SetAnchors({0.0f, 1.0f - share}, {1.0f, 1.0f});
        band.SetOffsets(engine::Vec2{0.0f}, engine::Vec2{0.0f});
        auto& image = band.GetSceneObject().AddComponent<engine::Image>();
        image.SetColor(engine::Lerp(SkyBottom, SkyTop, static_cast<float>(i) / (Bands - 1)));
        image.SetRaycastTarget(false);
    }
}

// A panel with a dark rim, so that the shapes read against the dark sky like the windows' panels.
void RimmedPanel(engine::SceneObject& parent, const std::string& name, const engine::Vec2& position,
                 const engine::Vec2& size, const engine::Color& color, float radius) {
    constexpr float Rim = 8.0f;
    kit::AddPanel(parent, name + "Rim", {.position = position, .size = size + engine::Vec2{2.0f * Rim}},
                  style::Ink, radius + Rim);
    kit::AddPanel(parent, name, {.position = position, .size = size}, color, radius);
}

struct Plate {
    float offset;  // of its centre from the middle of the bar
    engine::Vec2 size;
    engine::Color color;
};

void Barbell(engine::SceneObject& parent) {
    engine::SceneObject& barbell =
        kit::AddElement(parent, "Barbell", {.position = {0.0f, 60.0f}, .size = {1000.0f, 400.0f}})
            .GetSceneObject();
    kit::AddPanel(barbell, "Shadow", {.position = {0.0f, -215.0f}, .size = {820.0f, 44.0f}},
                  engine::Color::FromBytes(0, 0, 0, 90), 22.0f);
    RimmedPanel(barbell, "Bar", {0.0f, 0.0f}, {960.0f, 34.0f}, Steel, 17.0f);
    kit::AddPanel(barbell, "Grip", {.size = {320.0f, 34.0f}}, SteelDark, 6.0f);
    for (const float x : {-120.0f, -60.0f, 0.0f, 60.0f, 120.0f}) {
        kit::AddPanel(barbell, "Knurl", {.position = {x, 0.0f}, .size = {8.0f, 34.0f}}, Steel, 2.0f);
    }

    const std::array<Plate, 3> plates{{
        {300.0f, {70.0f, 360.0f}, style::Red},
        {372.0f, {60.0f, 290.0f}, style::Blue},
        {434.0f, {50.0f, 220.0f}, style::Gold},
    }};
    for (const float side : {-1.0f, 1.0f}) {
        RimmedPanel(barbell, "Collar", {side * 250.0f, 0.0f}, {28.0f, 96.0f}, Steel, 8.0f);
        for (const Plate& plate : plates) {
            const engine::Vec2 at{side * plate.offset, 0.0f};
            RimmedPanel(barbell, "Plate", at, plate.size, plate.color, 18.0f);
            kit::AddPanel(barbell, "Shine",
                          {.position = at + engine::Vec2{-plate.size.x * 0.18f, plate.size.y * 0.08f},
                           .size = {plate.size.x * 0.22f, plate.size.y * 0.62f}},
                          engine::Color::FromBytes(255, 255, 255, 80), plate.size.x * 0.11f);
        }
    }
}

// Big enough that the name stands on two lines, one word each.
void Title(engine::SceneObject& parent) {
    const std::string title = kit::Term("Loading/Title");
    constexpr float Size = 190.0f;
    const engine::Vec2 box{900.0f, 460.0f};
    kit::AddLabel(parent, "TitleShadow", {.position = {0.0f, 586.0f}, .size = box}, title,
                  {.fontSize = Size, .color = engine::Color::FromBytes(8, 6, 20, 150), .outline = false});
    kit::AddLabel(parent, "Title", {.position = {0.0f, 600.0f}, .size = box}, title, {.fontSize = Size});
    kit::AddPanel(parent, "TitleUnderline", {.position = {0.0f, 345.0f}, .size = {320.0f, 18.0f}},
                  style::Gold, 9.0f);
}

void Progress(engine::SceneObject& parent) {
    kit::AddLabel(parent, "Loading", {.position = {0.0f, -330.0f}, .size = {900.0f, 100.0f}},
                  kit::Term("Loading/Loading"), {.fontSize = 64.0f});
    engine::Image& track =
        kit::AddPanel(parent, "ProgressTrack", {.position = {0.0f, -420.0f}, .size = {560.0f, 34.0f}},
                      engine::Color::FromBytes(255, 255, 255, 40), 17.0f);
    auto& fillRect = kit::AddFill(track.GetSceneObject(), "Fill");
    auto& fill = fillRect.GetSceneObject().AddComponent<engine::Image>();
    fill.SetColor(style::Gold);
    fill.SetCornerRadius(17.0f);
    fill.SetRaycastTarget(false);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillAmount(0.1f);
    // Loads take no knowable time, so the bar sweeps rather than claims a share.
    engine::Image* image = &fill;
    parent.GetRuntime()
        .Tweens()
        .To<float>([image] { return image->FillAmount(); },
                   [image](const float& amount) { image->SetFillAmount(amount); }, 1.0f, 1.4f)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetTarget(fill);

    kit::AddLabel(
        parent, "Tip", {.anchor = {0.5f, 0.0f}, .position = {0.0f, 300.0f}, .size = {960.0f, 120.0f}},
        kit::Term("Loading/Tip"),
        {.fontSize = 42.0f, .color = engine::Color::FromBytes(255, 255, 255, 190), .outline = false});
}

}  // namespace

const engine::ObjectTemplate& FadeManagerTemplate() {
    static const engine::ObjectTemplate fadeManager("FadeManager", [](engine::SceneObject& root) {
        root.SetLayer(LayerNo::UI);
        root.AddComponent<engine::RectTransform>();
        auto& canvas = root.AddComponent<engine::Canvas>();
        canvas.SetSortOrder(CanvasSortOrder::LOADING);
        canvas.SetMatchWidthOrHeight(0.5f);

        // Everything of the loading screen sits under this group, which the fade dims and which
        // stops every touch while the screen is up (the deepest panel is its raycast target).
        engine::SceneObject& background = root.CreateChild("LoadingBackground");
        background.SetLayer(LayerNo::UI);
        auto& rect = background.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        background.AddComponent<engine::Image>().SetColor(SkyBottom);
        auto& group = background.AddComponent<engine::CanvasGroup>();
        Sky(background);
        Halo(background);
        Title(background);
        Barbell(background);
        Progress(background);

        root.AddComponent<FadeManager>(&group);
    });
    return fadeManager;
}

}  // namespace game
