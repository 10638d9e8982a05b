// Paints the game's icon, a loaded barbell on a warm rounded tile, as a square PNG:
//   paint_icon <side in pixels> <file.png>
// The build runs it so that the install can put the icon into the desktop's icon theme. It is
// painted as the interface's pictures are (game/kit/SpritePainter.h).
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gfx/Image.h"
#include "game/kit/SpritePainter.h"
#include "game/kit/SpriteShapes.h"

namespace {

using engine::Color;
using engine::Vec2;
using namespace game::paint;

constexpr int MinSide = 16;
constexpr int MaxSide = 1024;

std::vector<Layer> IconLayers() {
    const Vec2 centre{0.5f, 0.5f};
    std::vector<Layer> layers;
    layers.push_back({[=](Vec2 p) {
                          return RoundedBox(p, centre, {0.46f, 0.46f}, 0.12f);
                      },
                      [](Vec2 p) {
                          return engine::Lerp(Color::FromBytes(255, 182, 60), Color::FromBytes(236, 84, 42),
                                              std::clamp((p.y - 0.04f) / 0.92f, 0.0f, 1.0f));
                      }});
    layers.push_back({[](Vec2 p) {
                          return Ellipse(p, {0.5f, 0.80f}, {0.36f, 0.04f});
                      },
                      Flat(Color::Black().WithAlpha(0.18f))});
    layers.push_back({[=](Vec2 p) {
                          return RoundedBox(p, centre, {0.43f, 0.025f}, 0.025f);
                      },
                      Lit(Color::FromBytes(205, 212, 222), 0.475f, 0.525f)});
    layers.push_back({[=](Vec2 p) {
                          return RoundedBox(p, centre, {0.12f, 0.025f}, 0.01f);
                      },
                      Lit(Color::FromBytes(150, 158, 170), 0.475f, 0.525f)});

    struct Plate {
        float offset;
        Vec2 half;
        Color colour;
    };
    // The heaviest plates sit innermost, as they are loaded.
    const Plate plates[] = {
        {0.245f, {0.030f, 0.25f}, Color::FromBytes(34, 44, 78)},
        {0.305f, {0.027f, 0.19f}, Color::FromBytes(214, 42, 48)},
        {0.360f, {0.024f, 0.13f}, Color::FromBytes(252, 200, 46)},
    };
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 collar{0.5f + side * 0.205f, 0.5f};
        layers.push_back({[=](Vec2 p) {
                              return RoundedBox(p, collar, {0.012f, 0.05f}, 0.006f);
                          },
                          Flat(Color::FromBytes(120, 128, 140))});
        for (const Plate& plate : plates) {
            const Vec2 at{0.5f + side * plate.offset, 0.5f};
            layers.push_back({[=](Vec2 p) { return RoundedBox(p, at, plate.half, 0.018f); },
                              Lit(plate.colour, 0.5f - plate.half.y, 0.5f + plate.half.y)});
        }
    }
    return layers;
}

engine::gfx::Image PaintIcon(int side) {
    const engine::SpritePixels pixels = Paint(side, side, IconLayers());
    engine::gfx::Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const uint8_t* pixel = &pixels.rgba[(static_cast<size_t>(y) * side + x) * 4];
            image.Set(x, y, {pixel[0], pixel[1], pixel[2], pixel[3]});
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    int side = 0;
    const std::string_view sideText = argc == 3 ? argv[1] : "";
    const auto [end, error] = std::from_chars(sideText.data(), sideText.data() + sideText.size(), side);
    if (argc != 3 || error != std::errc() || end != sideText.data() + sideText.size() || side < MinSide ||
        side > MaxSide) {
        fmt::print(stderr, "usage: paint_icon <side in pixels, {} to {}> <file.png>\n", MinSide, MaxSide);
        return 2;
    }
    std::string problem;
    if (!PaintIcon(side).SavePng(argv[2], problem)) {
        fmt::print(stderr, "paint_icon: {}\n", problem);
        return 1;
    }
    return 0;
}
