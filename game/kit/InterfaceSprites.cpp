#include "game/kit/InterfaceSprites.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "game/kit/FlagSprites.h"
#include "game/kit/InterfaceStyle.h"
#include "game/kit/SpritePainter.h"
#include "game/kit/SpriteShapes.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using namespace paint;

constexpr int IconSide = 128;
constexpr Vec2 Centre{0.5f, 0.5f};
constexpr Color Steel = Color::FromBytes(200, 206, 218);
constexpr Color Shade = Color::FromBytes(0, 0, 0, 60);

// The shape of everything: for layers that fill the whole picture.
float Everywhere(Vec2) {
    return -1.0f;
}

// A chevron pointing from `back` towards `tip`.
float Chevron(Vec2 p, Vec2 tip, Vec2 back, float halfWidth) {
    const Vec2 along = glm::normalize(tip - back);
    const Vec2 across{-along.y, along.x};
    const float reach = glm::length(tip - back);
    return Union(Stroke(p, tip, back + across * reach, halfWidth),
                 Stroke(p, tip, back - across * reach, halfWidth));
}

engine::SpritePixels Lock() {
    const Vec2 shackle{0.5f, 0.42f};
    return Paint(
        IconSide, IconSide,
        {{[](Vec2 p) {
              return RoundedBox(p, Centre, {0.46f, 0.46f}, 0.14f);
          },
          Gradient(Color::FromBytes(58, 54, 84, 240), Color::FromBytes(28, 26, 46, 240), 0.04f, 0.96f)},
         {[=](Vec2 p) {
              const float arch = Both(Ring(p, shackle, 0.13f, 0.035f), p.y - shackle.y);
              const float legs = Union(RoundedBox(p, {0.37f, 0.48f}, {0.035f, 0.07f}, 0.0f),
                                       RoundedBox(p, {0.63f, 0.48f}, {0.035f, 0.07f}, 0.0f));
              return Union(arch, legs);
          },
          Lit(Steel, 0.28f, 0.55f)},
         {[](Vec2 p) {
              return RoundedBox(p, {0.5f, 0.66f}, {0.22f, 0.17f}, 0.045f);
          },
          Lit(style::Gold, 0.49f, 0.83f)},
         {[](Vec2 p) {
              return Union(Circle(p, {0.5f, 0.62f}, 0.045f),
                           RoundedBox(p, {0.5f, 0.69f}, {0.018f, 0.06f}, 0.012f));
          },
          Flat(style::Ink)}});
}

// Lighter at the top, as the shop's cells are lit.
engine::SpritePixels VerticalGradient(Color top, Color bottom) {
    return Paint(32, 128, {{Everywhere, Gradient(top, bottom, 0.0f, 4.0f)}});
}

engine::SpritePixels ShopBag() {
    return Paint(IconSide, IconSide,
                 {{[](Vec2 p) {
                       return Both(Ring(p, {0.5f, 0.36f}, 0.14f, 0.035f), p.y - 0.36f);
                   },
                   Flat(style::GoldDark)},
                  {[](Vec2 p) {
                       return RoundedBox(p, {0.5f, 0.62f}, {0.32f, 0.28f}, 0.07f);
                   },
                   Lit(style::Orange, 0.34f, 0.9f)},
                  {[](Vec2 p) {
                       return RoundedBox(p, {0.5f, 0.38f}, {0.32f, 0.04f}, 0.03f);
                   },
                   Flat(Shade)},
                  // A barbell on the bag.
                  {[](Vec2 p) {
                       const float bar = Stroke(p, {0.3f, 0.64f}, {0.7f, 0.64f}, 0.018f);
                       const float plates = Union(RoundedBox(p, {0.38f, 0.64f}, {0.03f, 0.1f}, 0.015f),
                                                  RoundedBox(p, {0.62f, 0.64f}, {0.03f, 0.1f}, 0.015f));
                       return Union(bar, plates);
                   },
                   Flat(Color::White())}});
}

engine::SpritePixels Trophy() {
    const Vec2 cup{0.5f, 0.3f};
    return Paint(
        IconSide, IconSide,
        {{[](Vec2 p) {
              return Union(Ring(p, {0.25f, 0.34f}, 0.1f, 0.03f), Ring(p, {0.75f, 0.34f}, 0.1f, 0.03f));
          },
          Flat(style::GoldDark)},
         {[=](Vec2 p) {
              const float bowl = Both(Circle(p, cup, 0.25f), cup.y - p.y);
              return Union(bowl, RoundedBox(p, {0.5f, 0.24f}, {0.25f, 0.07f}, 0.02f));
          },
          Lit(style::Gold, 0.17f, 0.55f)},
         {[](Vec2 p) {
              return RoundedBox(p, {0.5f, 0.64f}, {0.045f, 0.1f}, 0.015f);
          },
          Flat(style::GoldDark)},
         {[](Vec2 p) {
              return RoundedBox(p, {0.5f, 0.78f}, {0.18f, 0.05f}, 0.025f);
          },
          Lit(style::Gold, 0.73f, 0.83f)},
         {[](Vec2 p) {
              return RoundedBox(p, {0.5f, 0.88f}, {0.26f, 0.05f}, 0.02f);
          },
          Flat(Color::FromBytes(120, 70, 40))}});
}

engine::SpritePixels Gear() {
    constexpr int Teeth = 8;
    return Paint(IconSide, IconSide,
                 {{[](Vec2 p) {
                       const Vec2 d = p - Centre;
                       const float angle = std::atan2(d.y, d.x);
                       const float radius = std::cos(angle * Teeth) > 0.2f ? 0.42f : 0.33f;
                       return Cut(glm::length(d) - radius, Circle(p, Centre, 0.13f));
                   },
                   Lit(Steel, 0.1f, 0.9f)},
                  {[](Vec2 p) { return Ring(p, Centre, 0.22f, 0.025f); }, Flat(Shade)}});
}

// Rays round a soft glow, fading to nothing at the edge; white, for the image's colour to tint.
engine::SpritePixels RadialGlow() {
    constexpr int Rays = 12;
    const auto fade = [](Vec2 p, float power, float strength) {
        const float t = std::max(0.0f, 1.0f - glm::length(p - Centre) / 0.5f);
        return Color::White().WithAlpha(std::pow(t, power) * strength);
    };
    return Paint(
        256, 256,
        {{[](Vec2 p) {
              const Vec2 d = p - Centre;
              const float turn = (std::atan2(d.y, d.x) + glm::pi<float>()) / glm::two_pi<float>();
              const float inRay = std::fmod(turn * Rays, 1.0f) < 0.5f ? -1.0f : 1.0f;
              return Both(Circle(p, Centre, 0.5f), inRay);
          },
          [=](Vec2 p) { return fade(p, 1.2f, 0.6f); }},
         {[](Vec2 p) { return Circle(p, Centre, 0.5f); }, [=](Vec2 p) { return fade(p, 3.0f, 0.8f); }}});
}

// A weight plate with a green arrow up: more weight at the start.
engine::SpritePixels DefaultWeightIcon() {
    return Paint(
        IconSide, IconSide,
        {{[](Vec2 p) { return Circle(p, Centre, 0.48f); },
          Gradient(Color::FromBytes(86, 98, 134), Color::FromBytes(50, 58, 84), 0.0f, 1.0f)},
         {[](Vec2 p) { return Ring(p, Centre, 0.3f, 0.035f); }, Flat(Color::FromBytes(120, 134, 175))},
         {[](Vec2 p) { return Circle(p, Centre, 0.12f); }, Flat(Color::FromBytes(220, 225, 235))},
         {[](Vec2 p) { return Circle(p, Centre, 0.05f); }, Flat(Color::FromBytes(50, 58, 84))},
         {[](Vec2 p) {
              return Union(Stroke(p, {0.78f, 0.44f}, {0.78f, 0.16f}, 0.05f),
                           Chevron(p, {0.78f, 0.12f}, {0.78f, 0.26f}, 0.05f));
          },
          Flat(style::Green)}});
}

// Arrows to both sides with speed lines: quicker steering.
engine::SpritePixels MoveSpeedIcon() {
    return Paint(IconSide, IconSide,
                 {{[](Vec2 p) { return Circle(p, Centre, 0.48f); }, Lit(style::Orange, 0.0f, 1.0f)},
                  {[](Vec2 p) {
                       const float shaft = Stroke(p, {0.22f, 0.5f}, {0.78f, 0.5f}, 0.045f);
                       return Union(shaft, Union(Chevron(p, {0.18f, 0.5f}, {0.3f, 0.5f}, 0.045f),
                                                 Chevron(p, {0.82f, 0.5f}, {0.7f, 0.5f}, 0.045f)));
                   },
                   Flat(Color::White())},
                  {[](Vec2 p) {
                       return Union(Stroke(p, {0.32f, 0.26f}, {0.56f, 0.26f}, 0.025f),
                                    Stroke(p, {0.44f, 0.74f}, {0.68f, 0.74f}, 0.025f));
                   },
                   Flat(Color::White().WithAlpha(0.7f))}});
}

// A settings switch: a rounded track, green with the knob to the right when on, grey with the
// knob to the left when off. Twice as wide as high.
engine::SpritePixels Switch(bool on) {
    constexpr float MidHeight = 0.25f;
    const Vec2 knob{on ? 0.73f : 0.27f, MidHeight};
    const Color track = on ? style::Green : style::Grey;
    return Paint(2 * IconSide, IconSide,
                 {{[](Vec2 p) {
                       return RoundedBox(p, {0.5f, MidHeight}, {0.47f, 0.22f}, 0.22f);
                   },
                   Lit(track, 0.03f, 0.47f)},
                  {[=](Vec2 p) {
                       return Circle(p, knob + Vec2{0.0f, 0.02f}, 0.18f);
                   },
                   Flat(Shade)},
                  {[=](Vec2 p) { return Circle(p, knob, 0.18f); }, Lit(Color::White(), 0.07f, 0.43f)}});
}

}  // namespace

void PaintInterfaceSprites(engine::SpriteRegistry& sprites) {
    PaintApart(sprites, "SkinLock", Lock);
    PaintApart(sprites, "Gradient_Common", [] {
        return VerticalGradient(Color::FromBytes(150, 162, 186), Color::FromBytes(84, 94, 118));
    });
    PaintApart(sprites, "Gradient_Rare", [] {
        return VerticalGradient(Color::FromBytes(120, 190, 255), Color::FromBytes(36, 96, 206));
    });
    PaintApart(sprites, "Gradient_Epic", [] { return VerticalGradient(style::Purple, style::Gold); });
    PaintApart(sprites, "Icon_Shop", ShopBag);
    PaintApart(sprites, "Icon_Trophy", Trophy);
    PaintApart(sprites, "Icon_Settings", Gear);
    PaintApart(sprites, "Switch_On", [] { return Switch(true); });
    PaintApart(sprites, "Switch_Off", [] { return Switch(false); });
    PaintApart(sprites, "Radial_Glow", RadialGlow);
    PaintApart(sprites, "UpgradeIcon_DefaultWeight", DefaultWeightIcon);
    PaintApart(sprites, "UpgradeIcon_HorizontalMoveSpeed", MoveSpeedIcon);
    PaintFlagSprites(sprites);
}

}  // namespace game
