#include "game/ui/play/ResultWindowBuilder.h"

#include <fmt/format.h>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/kit/Term.h"
#include "game/ui/play/ConfettiRainBuilder.h"
#include "game/ui/play/widgets/CoinCounterBuilder.h"
#include "game/ui/play/widgets/RoundedButtonBuilder.h"
#include "game/ui/play/widgets/SafeAreaMarginsBuilder.h"

namespace game {
namespace {

using engine::Vec2;

// Reference-canvas layout inside the safe area's margins. The titles, the reward card and the
// plain-reward button under it hang from the top edge (measured from it); the gift bar stands on
// the bottom edge, so that a short safe area (a notch on a wide phone) takes its height out of the
// gap above the bar.
constexpr float ClearLevelTop = 130.0f;
constexpr float TitleTop = 240.0f;
constexpr float CardTop = 380.0f;
constexpr Vec2 CardSize{960.0f, 740.0f};
constexpr float NextLevelCentre = 1195.0f;
constexpr Vec2 NextLevelSize{560.0f, 110.0f};
constexpr Vec2 GiftSize{860.0f, 150.0f};
constexpr float GiftCentre = 100.0f;  // from the bottom edge

// The gauge: a ring of zones around the cursor's hub, open at the bottom.
constexpr float SweepDegrees = 160.0f;
constexpr float RingOuter = 320.0f;
constexpr float RingInner = 200.0f;
constexpr float ZoneLabelRadius = 260.0f;
constexpr Vec2 GaugeSize{680.0f, 360.0f};
constexpr float HubHeight = 20.0f;
constexpr float NeedleLength = 300.0f;

// Opaque, so that the gauge's inner disc can hide the ring's middle without a seam.
constexpr engine::Color CardColor = engine::Color::FromBytes(38, 34, 62);
constexpr engine::Color RowColor = engine::Color::FromBytes(255, 255, 255, 20);
constexpr engine::Color PlainButtonColor = engine::Color::FromBytes(255, 255, 255, 45);
constexpr engine::Color BarTrack = engine::Color::FromBytes(16, 14, 30, 230);

kit::Place FromTop(float y, Vec2 size) {
    return {.anchor = {0.5f, 1.0f}, .position = {0.0f, -y}, .size = size, .pivot = {0.5f, 0.5f}};
}

engine::Image& AddCoin(engine::SceneObject& parent, const std::string& name, Vec2 position, float size) {
    engine::Image& ring = kit::AddDisc(parent, name, {0.5f, 0.5f}, position, size, style::GoldDark);
    kit::AddDisc(ring.GetSceneObject(), "Face", {0.5f, 0.5f}, Vec2{0.0f}, size * 0.72f, style::Gold);
    kit::AddLabel(ring.GetSceneObject(), "Mark", {.size = Vec2{size}}, "$",
                  {.fontSize = size * 0.42f, .color = style::GoldDark, .outline = false});
    return ring;
}

struct Zone {
    float from;
    float to;
    int multiplier;
    engine::Color color;
};

// The sweep's zones by cursor progress, as CoinMultiplierRVGauge pays them.
constexpr std::array<Zone, 7> Zones{{{0.0f, 0.1f, 2, style::Blue},
                                     {0.1f, 0.25f, 3, style::Green},
                                     {0.25f, 0.4f, 4, style::Orange},
                                     {0.4f, 0.6f, 5, style::Gold},
                                     {0.6f, 0.75f, 4, style::Orange},
                                     {0.75f, 0.9f, 3, style::Green},
                                     {0.9f, 1.0f, 2, style::Blue}}};

// The cursor turns anticlockwise with progress from -sweep/2; radial fills run clockwise from
// the top. This is the clockwise angle from the top at which the cursor points at `progress`.
float ClockwiseDegrees(float progress) {
    return SweepDegrees * 0.5f - SweepDegrees * progress;
}

// A sector of a disc centred on the hub, from clockwise angle `fromDegrees` over `spanDegrees`.
void AddSector(engine::SceneObject& gauge, const std::string& name, float diameter, float fromDegrees,
               float spanDegrees, const engine::Color& color) {
    engine::Image& sector = kit::AddPanel(gauge, name,
                                          {.anchor = {0.5f, 0.0f},
                                           .position = {0.0f, HubHeight},
                                           .size = Vec2{diameter},
                                           .pivot = {0.5f, 0.5f}},
                                          color, diameter * 0.5f);
    sector.SetFillMethod(engine::FillMethod::Radial360);
    sector.SetFillAmount(spanDegrees / 360.0f);
    sector.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -fromDegrees});
}

CoinMultiplierRVGauge& AddGauge(engine::SceneObject& card) {
    engine::SceneObject& gauge =
        kit::AddElement(
            card, "RVGauge",
            {.anchor = {0.5f, 1.0f}, .position = {0.0f, -160.0f}, .size = GaugeSize, .pivot = {0.5f, 1.0f}})
            .GetSceneObject();

    // A dark rim a little wider than the ring frames the zones.
    AddSector(gauge, "Rim", RingOuter * 2.0f + 24.0f, ClockwiseDegrees(1.0f) - 2.0f, SweepDegrees + 4.0f,
              style::Ink);
    for (size_t index = 0; index < Zones.size(); ++index) {
        const Zone& zone = Zones[index];
        const float from = ClockwiseDegrees(zone.to);
        const float span = SweepDegrees * (zone.to - zone.from);
        AddSector(gauge, "Zone" + std::to_string(index), RingOuter * 2.0f, from, span, zone.color);
        // A thin dark seam on the zone's edge keeps neighbouring zones of close colours apart.
        AddSector(gauge, "Seam" + std::to_string(index), RingOuter * 2.0f, from - 0.6f, 1.2f, style::Ink);
    }
    AddSector(gauge, "Inner", RingInner * 2.0f, ClockwiseDegrees(1.0f) - 3.0f, SweepDegrees + 6.0f,
              CardColor);

    for (size_t index = 0; index < Zones.size(); ++index) {
        const Zone& zone = Zones[index];
        const float degrees = ClockwiseDegrees((zone.from + zone.to) * 0.5f);
        const float radians = degrees * 3.14159265f / 180.0f;
        const Vec2 at{ZoneLabelRadius * std::sin(radians), HubHeight + ZoneLabelRadius * std::cos(radians)};
        engine::TextLabel& label = kit::AddLabel(
            gauge, fmt::format("ZoneLabel{}", index),
            {.anchor = {0.5f, 0.0f}, .position = at, .size = {110.0f, 70.0f}, .pivot = {0.5f, 0.5f}},
            fmt::format("x{}", zone.multiplier), {.fontSize = zone.multiplier == 5 ? 56.0f : 46.0f});
        label.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -degrees});
    }

    // The needle turns about its foot on the hub.
    engine::Image& needle = kit::AddPanel(gauge, "Cursor",
                                          {.anchor = {0.5f, 0.0f},
                                           .position = {0.0f, HubHeight},
                                           .size = {26.0f, NeedleLength},
                                           .pivot = {0.5f, 0.0f}},
                                          engine::Color::White(), 13.0f);
    kit::AddPanel(
        needle.GetSceneObject(), "Tip",
        {.anchor = {0.5f, 1.0f}, .position = {0.0f, -4.0f}, .size = {14.0f, 90.0f}, .pivot = {0.5f, 1.0f}},
        style::Red, 7.0f);
    engine::Image& hub = kit::AddDisc(gauge, "Hub", {0.5f, 0.0f}, {0.0f, HubHeight}, 76.0f, style::Ink);
    hub.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    kit::AddDisc(hub.GetSceneObject(), "Cap", {0.5f, 0.5f}, Vec2{0.0f}, 50.0f, engine::Color::White());

    auto* needleRect = needle.GetComponent<engine::RectTransform>();
    return gauge.AddComponent<CoinMultiplierRVGauge>(SweepDegrees, needleRect, needleRect);
}

// "12 x3 = 36": the coins collected, the end-run multiplier and what they pay.
void AddCoinRow(engine::SceneObject& card, ResultWindowHandler::Fields& fields) {
    engine::SceneObject& row = kit::AddPanel(card, "CoinRow",
                                             {.anchor = {0.5f, 1.0f},
                                              .position = {0.0f, -30.0f},
                                              .size = {900.0f, 120.0f},
                                              .pivot = {0.5f, 1.0f}},
                                             RowColor, 60.0f)
                                   .GetSceneObject();
    AddCoin(row, "PickedCoin", {-330.0f, 0.0f}, 76.0f);
    fields.totalPickedCoinText =
        &kit::AddLabel(row, "TotalPickedCoinText", {.position = {-200.0f, 0.0f}, .size = {180.0f, 100.0f}},
                       "0", {.fontSize = 72.0f});
    fields.endGameCoinMultiplierText = &kit::AddLabel(row, "EndGameCoinMultiplierText",
                                                      {.position = {-20.0f, 0.0f}, .size = {170.0f, 100.0f}},
                                                      "x1", {.fontSize = 72.0f, .color = style::Orange});
    kit::AddLabel(row, "Equals", {.position = {100.0f, 0.0f}, .size = {70.0f, 100.0f}}, "=",
                  {.fontSize = 72.0f});
    AddCoin(row, "TotalCoin", {190.0f, 0.0f}, 76.0f);
    fields.totalCoinValueText =
        &kit::AddLabel(row, "TotalCoinValueText", {.position = {320.0f, 0.0f}, .size = {200.0f, 100.0f}}, "0",
                       {.fontSize = 72.0f, .color = style::Gold});
}

RoundedButton& AddRewardedButton(engine::SceneObject& card, ResultWindowHandler::Fields& fields) {
    RoundedButton& button = AddRoundedButton(
        card, "RewardedButton",
        {.anchor = {0.5f, 0.0f}, .position = {0.0f, 115.0f}, .size = {640.0f, 170.0f}, .pivot = {0.5f, 0.5f}},
        style::Green, "+0", 84.0f, true, true);
    engine::SceneObject& object = button.GetSceneObject();
    engine::Image& play =
        kit::AddDisc(object, "PlayIcon", {0.0f, 0.5f}, {100.0f, 4.0f}, 104.0f, engine::Color::White());
    play.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    kit::AddLabel(play.GetSceneObject(), "Glyph", {.position = {5.0f, 0.0f}, .size = Vec2{104.0f}}, "\u25B6",
                  {.fontSize = 58.0f, .color = style::GreenDark, .outline = false});
    AddCoin(object, "Coin", {225.0f, 4.0f}, 84.0f);
    engine::TextLabel* label = RoundedButtonLabel(button);
    label->GetComponent<engine::RectTransform>()->SetOffsets({60.0f, 8.0f}, {-40.0f, 0.0f});
    fields.rewardedCoinValueText = label;
    return button;
}

void AddNextLevelButton(engine::SceneObject& parts, ResultWindowHandler::Fields& fields) {
    kit::ButtonParts button =
        kit::AddButton(parts, "NextLevelButton", FromTop(NextLevelCentre, NextLevelSize), PlainButtonColor,
                       kit::Term("Result/NoThanks"), 48.0f);
    button.background->SetCornerRadius(NextLevelSize.y * 0.5f);
    auto* caption = button.label->GetComponent<engine::RectTransform>();
    caption->SetOffsets({30.0f, 0.0f}, {-260.0f, 0.0f});
    button.label->SetAlignment(engine::Alignment::MiddleRight);
    AddCoin(*button.object, "Coin", {72.0f, 0.0f}, 58.0f);
    fields.normalCoinValueText =
        &kit::AddLabel(*button.object, "NormalCoinValueText",
                       {.anchor = {1.0f, 0.5f}, .position = {-30.0f, 0.0f}, .size = {140.0f, 90.0f}}, "+0",
                       {.fontSize = 54.0f, .color = style::Gold, .alignment = engine::Alignment::MiddleLeft});
    fields.nextLevelButton = button.object;
}

void AddGiftProgress(engine::SceneObject& parts, ResultWindowHandler::Fields& fields) {
    engine::SceneObject& root =
        kit::AddElement(
            parts, "GiftProgress",
            {.anchor = {0.5f, 0.0f}, .position = {0.0f, GiftCentre}, .size = GiftSize, .pivot = {0.5f, 0.5f}})
            .GetSceneObject();
    engine::Image& badge = kit::AddDisc(root, "GiftIcon", {0.0f, 0.5f}, {70.0f, 0.0f}, 130.0f, style::Purple);
    badge.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    kit::AddDisc(badge.GetSceneObject(), "Ring", {0.5f, 0.5f}, Vec2{0.0f}, 104.0f,
                 engine::Color::FromBytes(185, 130, 255));
    kit::AddLabel(badge.GetSceneObject(), "Star", {.size = Vec2{130.0f}}, "\u2605",
                  {.fontSize = 76.0f, .color = style::Gold});

    kit::AddLabel(
        root, "Caption", {.anchor = {0.0f, 0.5f}, .position = {160.0f, 38.0f}, .size = {660.0f, 60.0f}},
        kit::Term("Result/NewSkin"), {.fontSize = 42.0f, .alignment = engine::Alignment::MiddleLeft});
    const kit::Place bar{.anchor = {0.0f, 0.5f}, .position = {160.0f, -28.0f}, .size = {680.0f, 60.0f}};
    engine::Image& track = kit::AddPanel(root, "Track", bar, BarTrack, 30.0f);
    engine::Image& fill =
        kit::AddPanel(track.GetSceneObject(), "Fill", {.size = bar.size - Vec2{12.0f}}, style::Gold, 24.0f);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    fields.giftProgressText =
        &kit::AddFillLabel(track.GetSceneObject(), "GiftProgressText", "0%", {.fontSize = 44.0f});
    fields.giftProgressImage = &fill;
    fields.giftProgressRoot = &root;
}

}  // namespace

ResultWindowHandler& BuildResultWindow(engine::SceneObject& window) {
    ResultWindowHandler::Fields fields;

    // The dim takes every finger: nothing behind the window may start or steer a run.
    auto& backdrop = kit::AddFill(window, "Backdrop").GetSceneObject().AddComponent<engine::Image>();
    backdrop.SetColor(style::Backdrop);
    engine::SceneObject& parts = AddSafeAreaMargins(window).GetSceneObject();

    fields.storedCoinArea = &AddCoinCounter(
        parts, {.anchor = {1.0f, 1.0f}, .position = {-40.0f, -20.0f}, .size = {320.0f, 104.0f}});
    fields.clearLevelText =
        &kit::AddLabel(parts, "ClearLevelText",
                       {.anchor = {0.5f, 1.0f}, .position = {0.0f, -ClearLevelTop}, .size = {900.0f, 110.0f}},
                       "", {.fontSize = style::HeadingFontSize});
    kit::AddLabel(parts, "Title",
                  {.anchor = {0.5f, 1.0f}, .position = {0.0f, -TitleTop}, .size = {1040.0f, 130.0f}},
                  kit::Term("Result/Completed"), {.fontSize = 112.0f, .color = style::Gold});

    engine::SceneObject& card =
        kit::AddPanel(parts, "RewardCard",
                      {.anchor = {0.5f, 1.0f}, .position = {0.0f, -CardTop}, .size = CardSize}, CardColor,
                      style::CornerRadius * 1.5f)
            .GetSceneObject();
    AddCoinRow(card, fields);
    fields.rvGauge = &AddGauge(card);
    fields.rewardedButton = &AddRewardedButton(card, fields);

    AddNextLevelButton(parts, fields);
    AddGiftProgress(parts, fields);

    fields.confettiEffects.push_back(&AddConfettiRain(window, "ConfettiLeft", 36));
    fields.confettiEffects.push_back(&AddConfettiRain(window, "ConfettiRight", 36));

    return window.AddComponent<ResultWindowHandler>(std::move(fields));
}

}  // namespace game
