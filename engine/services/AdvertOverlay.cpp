#include "engine/services/AdvertOverlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/platform/Localization.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/OverlayParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using namespace overlay;

constexpr Color Gold = Color::FromBytes(255, 200, 40);
constexpr Color Green = Color::FromBytes(70, 200, 90);
constexpr Color Red = Color::FromBytes(235, 70, 70);
constexpr Color Backdrop = Color::FromBytes(10, 10, 22, 242);

// A vertical gradient filling a rounded panel: the bottom colour under everything, a rounded cap
// in the top colour, and square slices between the two rounded ends, so that no band shows a
// corner.
void Gradient(SceneObject& parent, const Color& top, const Color& bottom, float cornerRadius) {
    Paint(Fill(parent, "Base"), bottom, cornerRadius);
    auto& cap = parent.CreateChild("Cap").AddComponent<RectTransform>();
    cap.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    cap.SetPivot({0.5f, 1.0f});
    cap.SetSizeDelta({0.0f, 2.0f * cornerRadius});
    Paint(cap, top, cornerRadius);
    constexpr int Slices = 24;
    for (int i = 0; i < Slices; ++i) {
        auto& slice = parent.CreateChild("Slice" + std::to_string(i)).AddComponent<RectTransform>();
        const float upper = 1.0f - static_cast<float>(i) / Slices;
        const float lower = 1.0f - static_cast<float>(i + 1) / Slices;
        slice.SetAnchors({0.0f, lower}, {1.0f, upper});
        // Ends short of the rounded corners, overlapping its neighbour by a unit against seams.
        const auto inset = [cornerRadius](float share) { return cornerRadius * (2.0f * share - 1.0f); };
        slice.SetOffsets({0.0f, -inset(lower) - 0.5f}, {0.0f, -inset(upper) + 0.5f});
        Paint(slice, Lerp(bottom, top, (static_cast<float>(Slices - i) - 0.5f) / Slices), 0.0f);
    }
}

// The mock game's picture: a leaning tower of blocks on a meadow, under the sun and a cloud.
void TowerArt(SceneObject& parent) {
    Panel(parent, "Sun", {.anchor = {0.16f, 0.84f}, .size = Vec2{150.0f}}, Color::FromBytes(255, 225, 90),
          75.0f);
    for (const auto& [x, size] :
         {std::pair{-70.0f, 100.0f}, std::pair{10.0f, 140.0f}, std::pair{85.0f, 96.0f}}) {
        Panel(parent, "Cloud", {.anchor = {0.76f, 0.8f}, .position = {x, 0.0f}, .size = Vec2{size}},
              Color::FromBytes(255, 255, 255, 235), size * 0.5f);
    }
    Panel(
        parent, "Meadow",
        {.anchor = {0.5f, 0.0f}, .position = {0.0f, 20.0f}, .size = {820.0f, 170.0f}, .pivot = {0.5f, 0.0f}},
        Color::FromBytes(60, 160, 80), 40.0f);
    Panel(
        parent, "Grass",
        {.anchor = {0.5f, 0.0f}, .position = {0.0f, 46.0f}, .size = {820.0f, 144.0f}, .pivot = {0.5f, 0.0f}},
        Color::FromBytes(100, 200, 100), 40.0f);
    constexpr std::array<Color, 6> blockColors{
        Color::FromBytes(235, 90, 80),   Color::FromBytes(250, 170, 50),  Color::FromBytes(80, 160, 240),
        Color::FromBytes(160, 100, 230), Color::FromBytes(250, 120, 170), Color::FromBytes(70, 200, 170)};
    constexpr std::array<float, 6> widths{300.0f, 260.0f, 280.0f, 220.0f, 240.0f, 180.0f};
    constexpr std::array<float, 6> shifts{0.0f, 20.0f, -15.0f, 30.0f, 10.0f, 45.0f};
    constexpr float Height = 62.0f;
    for (size_t i = 0; i < blockColors.size(); ++i) {
        const Place place{.anchor = {0.5f, 0.0f},
                          .position = {shifts[i], 150.0f + static_cast<float>(i) * 66.0f},
                          .size = {widths[i], Height},
                          .pivot = {0.5f, 0.0f}};
        Panel(parent, "Block" + std::to_string(i), place, blockColors[i], 14.0f);
        Panel(parent, "Shine" + std::to_string(i),
              {.anchor = {0.5f, 0.0f},
               .position = place.position + Vec2{0.0f, Height * 0.55f},
               .size = {place.size.x - 28.0f, Height * 0.2f},
               .pivot = {0.5f, 0.0f}},
              Color::FromBytes(255, 255, 255, 80), 6.0f);
    }
}

// The mock game's icon: a sky square holding a short stack of blocks, sized to the icon.
void TowerIcon(SceneObject& parent, float size, float cornerRadius) {
    Gradient(parent, Color::FromBytes(150, 210, 255), Color::FromBytes(70, 130, 230), cornerRadius);
    constexpr std::array<Color, 4> colors{Color::FromBytes(235, 90, 80), Color::FromBytes(250, 170, 50),
                                          Color::FromBytes(80, 200, 120), Color::FromBytes(160, 100, 230)};
    constexpr std::array<float, 4> widths{0.7f, 0.58f, 0.5f, 0.38f};
    constexpr std::array<float, 4> shifts{0.0f, 0.05f, -0.04f, 0.07f};
    const float height = size * 0.17f;
    for (size_t i = 0; i < colors.size(); ++i) {
        const Place place{
            .anchor = {0.5f, 0.0f},
            .position = {shifts[i] * size, size * 0.1f + static_cast<float>(i) * (height + size * 0.02f)},
            .size = {widths[i] * size, height},
            .pivot = {0.5f, 0.0f}};
        Panel(parent, "Block" + std::to_string(i), place, colors[i], height * 0.25f);
    }
}

}  // namespace

AdvertOverlay& AdvertOverlay::Create(Runtime& runtime, AdvertService& adverts,
                                     CrossPromotionService* crossPromotion, const Placement& placement) {
    Runtime::BuildScope scope(runtime);
    SceneObject& root = runtime.Scenes().KeepAliveScene().CreateObject("AdvertOverlay");
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortOrder(placement.sortOrder);
    canvas.SetMatchWidthOrHeight(0.5f);
    auto& overlay = root.AddComponent<AdvertOverlay>(adverts, crossPromotion);
    overlay.Build();
    SetLayerInTree(root, placement.layer);
    return overlay;
}

void AdvertOverlay::Build() {
    SceneObject& root = GetSceneObject();
    BuildCrossPromotionTile(root);
    BuildBanner(root);
    BuildAdvert(root);
    ApplyTerms();
    // Nothing shows until the services ask for it.
    Reflect(advert_.Get(), false);
    Reflect(banner_.Get(), false);
    Reflect(crossPromotionTile_.Get(), false);
}

void AdvertOverlay::BuildCrossPromotionTile(SceneObject& root) {
    RectTransform& tile = Element(root, "CrossPromotionTile",
                                  {.anchor = {0.0f, 0.5f},
                                   .position = {28.0f, -190.0f},
                                   .size = {200.0f, 256.0f},
                                   .pivot = {0.0f, 0.5f}});
    crossPromotionTile_ = &tile.GetSceneObject();
    SceneObject& face = tile.GetSceneObject();
    Paint(tile, Ink, 34.0f);
    Paint(Fill(face, "Face", 6.0f), Color::White(), 30.0f);
    RectTransform& icon = Element(
        face, "Icon",
        {.anchor = {0.5f, 1.0f}, .position = {0.0f, -18.0f}, .size = Vec2{140.0f}, .pivot = {0.5f, 1.0f}});
    TowerIcon(icon.GetSceneObject(), 140.0f, 28.0f);
    RectTransform& badge = Element(
        face, "NewBadge",
        {.anchor = {1.0f, 1.0f}, .position = {26.0f, 18.0f}, .size = {132.0f, 50.0f}, .pivot = {1.0f, 1.0f}});
    Paint(badge, Red, 25.0f);
    Term(Write(Fill(badge.GetSceneObject(), "Label"), {.fontSize = 26.0f}), "CrossPromo/New");
    // Two lines where the words need them.
    RectTransform& caption = Element(
        face, "Caption",
        {.anchor = {0.5f, 0.0f}, .position = {0.0f, 12.0f}, .size = {184.0f, 70.0f}, .pivot = {0.5f, 0.0f}});
    Term(Write(caption, {.fontSize = 27.0f, .color = Ink, .outline = false}), "CrossPromo/MoreGames");
}

void AdvertOverlay::BuildBanner(SceneObject& root) {
    auto& strip = root.CreateChild("BannerStrip").AddComponent<RectTransform>();
    strip.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    strip.SetPivot({0.5f, 0.0f});
    strip.SetAnchoredPosition({0.0f, 0.0f});
    strip.SetSizeDelta({0.0f, BannerHeight});
    banner_ = &strip.GetSceneObject();
    Paint(strip, Color::FromBytes(245, 246, 250), 0.0f);
    auto& edge = strip.GetSceneObject().CreateChild("Edge").AddComponent<RectTransform>();
    edge.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    edge.SetPivot({0.5f, 1.0f});
    edge.SetSizeDelta({0.0f, 6.0f});
    Paint(edge, Color::FromBytes(200, 202, 215), 0.0f);

    SceneObject& bar = strip.GetSceneObject();
    RectTransform& icon = Element(
        bar, "Icon",
        {.anchor = {0.0f, 0.5f}, .position = {30.0f, -3.0f}, .size = Vec2{112.0f}, .pivot = {0.0f, 0.5f}});
    TowerIcon(icon.GetSceneObject(), 112.0f, 24.0f);
    RectTransform& name = Element(bar, "Name",
                                  {.anchor = {0.0f, 0.5f},
                                   .position = {166.0f, 22.0f},
                                   .size = {580.0f, 56.0f},
                                   .pivot = {0.0f, 0.5f}});
    Term(Write(name, {.fontSize = 44.0f, .color = Ink, .outline = false, .alignment = Alignment::MiddleLeft}),
         "Ads/MockTitle");
    RectTransform& text = Element(bar, "Text",
                                  {.anchor = {0.0f, 0.5f},
                                   .position = {166.0f, -30.0f},
                                   .size = {580.0f, 44.0f},
                                   .pivot = {0.0f, 0.5f}});
    Term(Write(text, {.fontSize = 32.0f,
                      .color = Color::FromBytes(90, 90, 110),
                      .outline = false,
                      .alignment = Alignment::MiddleLeft}),
         "Ads/BannerText");
    // The marker every advert carries, in the corner above its call to action.
    RectTransform& badge = Element(bar, "AdBadge",
                                   {.anchor = {1.0f, 1.0f},
                                    .position = {-30.0f, -14.0f},
                                    .size = {124.0f, 32.0f},
                                    .pivot = {1.0f, 1.0f}});
    Paint(badge, Gold, 8.0f);
    Term(Write(Fill(badge.GetSceneObject(), "Label"), {.fontSize = 20.0f, .color = Ink, .outline = false}),
         "Ads/Ad");
    RectTransform& install = Element(bar, "Install",
                                     {.anchor = {1.0f, 0.5f},
                                      .position = {-30.0f, -16.0f},
                                      .size = {240.0f, 72.0f},
                                      .pivot = {1.0f, 0.5f}});
    Paint(install, Green, 36.0f);
    Term(Write(Fill(install.GetSceneObject(), "Label"), {.fontSize = 32.0f, .shrinksToFit = true}),
         "Ads/Install");
}

void AdvertOverlay::BuildAdvert(SceneObject& root) {
    RectTransform& screen = Fill(root, "Advert");
    advert_ = &screen.GetSceneObject();
    // The one part of the overlay that takes fingers: while an advert is up, the game gets none.
    Paint(screen, Backdrop, 0.0f).SetRaycastTarget(true);
    SceneObject& advert = screen.GetSceneObject();

    RectTransform& badge = Element(advert, "AdBadge",
                                   {.anchor = {0.0f, 1.0f},
                                    .position = {60.0f, -150.0f},
                                    .size = {170.0f, 64.0f},
                                    .pivot = {0.0f, 0.5f}});
    Paint(badge, Gold, 16.0f);
    Term(Write(Fill(badge.GetSceneObject(), "Label"), {.fontSize = 30.0f, .color = Ink, .outline = false}),
         "Ads/Ad");
    RectTransform& title = Element(
        advert, "Title", {.anchor = {0.5f, 1.0f}, .position = {0.0f, -150.0f}, .size = {560.0f, 90.0f}});
    Term(Write(title, {.fontSize = 56.0f}), "Ads/Advertisement");

    RectTransform& close = Element(advert, "AdvertCloseButton",
                                   {.anchor = {1.0f, 1.0f},
                                    .position = {-60.0f, -150.0f},
                                    .size = {112.0f, 112.0f},
                                    .pivot = {1.0f, 0.5f}});
    Image& closeFace = Paint(close, Color::FromBytes(255, 255, 255, 235), 56.0f);
    closeFace.SetRaycastTarget(true);
    auto& button = close.GetSceneObject().AddComponent<Button>();
    button.SetTargetGraphic(&closeFace);
    button.AddClickListener([this] { adverts_.CloseAdvert(); });
    Write(Fill(close.GetSceneObject(), "Glyph"), {.fontSize = 76.0f, .color = Ink, .outline = false})
        .SetText("\u00D7");

    RectTransform& hint =
        Element(advert, "ForfeitHint",
                {.anchor = {0.5f, 1.0f}, .position = {0.0f, -235.0f}, .size = {960.0f, 50.0f}});
    forfeitHint_ = &hint.GetSceneObject();
    Term(Write(hint, {.fontSize = 36.0f, .color = Color::FromBytes(255, 255, 255, 170), .outline = false}),
         "Ads/NoRewardIfClosed");

    BuildCard(advert);

    RectTransform& pill = Element(
        advert, "Countdown", {.anchor = {0.5f, 0.0f}, .position = {0.0f, 320.0f}, .size = {560.0f, 96.0f}});
    Paint(pill, Color::FromBytes(255, 255, 255, 36), 48.0f);
    countdown_ = &Write(Fill(pill.GetSceneObject(), "Label"), {.fontSize = 50.0f});
    RectTransform& track =
        Element(advert, "ProgressTrack",
                {.anchor = {0.5f, 0.0f}, .position = {0.0f, 220.0f}, .size = {840.0f, 22.0f}});
    Paint(track, Color::FromBytes(255, 255, 255, 50), 11.0f);
    Image& fill = Paint(Fill(track.GetSceneObject(), "Fill"), Gold, 11.0f);
    fill.SetFillMethod(FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    progress_ = &fill;
}

void AdvertOverlay::BuildCard(SceneObject& advert) {
    RectTransform& card = Element(
        advert, "Card", {.anchor = {0.5f, 0.5f}, .position = {0.0f, 65.0f}, .size = {900.0f, 1210.0f}});
    SceneObject& face = card.GetSceneObject();
    Gradient(face, Color::FromBytes(150, 210, 255), Color::FromBytes(60, 110, 215), 56.0f);

    RectTransform& art = Element(face, "Art",
                                 {.anchor = {0.5f, 1.0f},
                                  .position = {0.0f, -40.0f},
                                  .size = {820.0f, 600.0f},
                                  .pivot = {0.5f, 1.0f}});
    TowerArt(art.GetSceneObject());

    RectTransform& name =
        Element(face, "Name", {.anchor = {0.5f, 0.0f}, .position = {0.0f, 500.0f}, .size = {820.0f, 110.0f}});
    Term(Write(name, {.fontSize = 92.0f}), "Ads/MockTitle");
    RectTransform& tagline = Element(
        face, "Tagline", {.anchor = {0.5f, 0.0f}, .position = {0.0f, 400.0f}, .size = {840.0f, 70.0f}});
    Term(Write(tagline, {.fontSize = 42.0f}), "Ads/MockTagline");
    RectTransform& stars =
        Element(face, "Stars", {.anchor = {0.5f, 0.0f}, .position = {0.0f, 320.0f}, .size = {500.0f, 70.0f}});
    Write(stars, {.fontSize = 60.0f, .color = Gold}).SetText("\u2605\u2605\u2605\u2605\u2605");

    RectTransform& install = Element(
        face, "Install", {.anchor = {0.5f, 0.0f}, .position = {0.0f, 190.0f}, .size = {620.0f, 140.0f}});
    Paint(install, Color::FromBytes(35, 135, 55), 70.0f);
    RectTransform& installFace =
        Element(install.GetSceneObject(), "Face",
                {.anchor = {0.5f, 1.0f}, .size = {620.0f, 128.0f}, .pivot = {0.5f, 1.0f}});
    Paint(installFace, Green, 64.0f);
    Term(Write(Fill(installFace.GetSceneObject(), "Label"), {.fontSize = 64.0f, .shrinksToFit = true}),
         "Ads/Install");
}

void AdvertOverlay::Term(TextLabel& label, std::string key) {
    terms_.push_back({&label, std::move(key)});
}

void AdvertOverlay::ApplyTerms() {
    const Localization& table = Localization::Current();
    for (const TermLabel& term : terms_) {
        if (TextLabel* label = term.label.Get()) {
            SetText(label, table.GetTranslation(term.key));
        }
    }
}

void AdvertOverlay::LateUpdate() {
    const std::optional<ShowingAdvert> showing = adverts_.Showing();
    const bool bannerShown = adverts_.IsBannerShown();
    const bool tileShown = crossPromotion_ && crossPromotion_->IsShown();
    const bool anyShown = showing || bannerShown || tileShown;
    // The language may change between adverts (the debug menu), never while one is watched.
    if (anyShown && !wasShown_) {
        ApplyTerms();
    }
    wasShown_ = anyShown;

    Reflect(advert_.Get(), showing.has_value());
    Reflect(banner_.Get(), bannerShown);
    if (bannerShown) {
        PlaceBanner();
    }
    Reflect(crossPromotionTile_.Get(), tileShown);
    if (!showing) {
        return;
    }

    const bool rewarded = showing->kind == AdvertKind::RewardedVideo;
    const int secondsLeft = static_cast<int>(std::ceil(showing->remainingSeconds));
    const std::string format =
        Localization::Current().GetTranslation(rewarded ? "Ads/RewardIn" : "Ads/ClosesIn");
    std::string text = format;
    if (const size_t slot = format.find("{0}"); slot != std::string::npos) {
        text.replace(slot, 3, std::to_string(secondsLeft));
    }
    SetText(countdown_.Get(), text);
    Reflect(forfeitHint_.Get(), rewarded);
    if (Image* progress = progress_.Get()) {
        const float duration = showing->durationSeconds;
        progress->SetFillAmount(duration > 0.0f ? 1.0f - showing->remainingSeconds / duration : 1.0f);
    }
}

void AdvertOverlay::PlaceBanner() {
    SceneObject* banner = banner_.Get();
    auto* strip = banner ? banner->GetComponent<RectTransform>() : nullptr;
    if (!strip) {
        return;
    }
    const float share = safeAreaBottom_ ? safeAreaBottom_() : 0.0f;
    const float edge = std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 0.0f;
    strip->SetAnchors({0.0f, edge}, {1.0f, edge});
}

void AdvertOverlay::Reflect(SceneObject* part, bool shown) {
    if (part && part->ActiveSelf() != shown) {
        part->SetActive(shown);
    }
}

void AdvertOverlay::SetText(TextLabel* label, const std::string& text) {
    if (label && label->Text() != text) {
        label->SetText(text);
    }
}

}  // namespace engine
