// Paints the game's icon, a loaded barbell on a warm rounded tile, as a square PNG:
//   paint_icon <side in pixels> <file.png>
// The build runs it so that the install can put the icon into the desktop's icon theme. Shapes are
// signed distances in a unit square (y down), sampled 4 x 4 times per pixel for smooth edges.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gfx/Image.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr int SamplesPerSide = 4;
constexpr int MinSide = 16;
constexpr int MaxSide = 1024;

// Negative inside a box of half size `half` round `centre`, its corners rounded by `radius`.
float RoundedBox(Vec2 point, Vec2 centre, Vec2 half, float radius) {
    const Vec2 q = glm::abs(point - centre) - half + radius;
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Close enough to a true distance for the flat ellipses drawn here.
float Ellipse(Vec2 point, Vec2 centre, Vec2 radii) {
    return (glm::length((point - centre) / radii) - 1.0f) * std::min(radii.x, radii.y);
}

struct Layer {
    std::function<float(Vec2)> distance;
    std::function<Color(Vec2)> colour;
};

std::function<Color(Vec2)> Flat(Color colour) {
    return [colour](Vec2) { return colour; };
}

// Lighter at the top edge of the shape's height span, as if lit from above.
std::function<Color(Vec2)> Lit(Color colour, float top, float bottom) {
    return [=](Vec2 point) {
        const float t = std::clamp((point.y - top) / (bottom - top), 0.0f, 1.0f);
        return engine::Lerp(engine::Lerp(colour, Color::White(), 0.25f), colour, t);
    };
}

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

// Source over destination, premultiplied.
struct Premultiplied {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    void Over(const Color& colour) {
        const float keep = 1.0f - colour.a;
        r = colour.r * colour.a + r * keep;
        g = colour.g * colour.a + g * keep;
        b = colour.b * colour.a + b * keep;
        a = colour.a + a * keep;
    }
};

engine::gfx::Image Paint(int side) {
    const std::vector<Layer> layers = IconLayers();
    engine::gfx::Image image(side, side);
    const auto byte = [](float value) {
        return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            Premultiplied sum;
            for (int sample = 0; sample < SamplesPerSide * SamplesPerSide; ++sample) {
                const Vec2 point{(static_cast<float>(x) +
                                  (static_cast<float>(sample % SamplesPerSide) + 0.5f) / SamplesPerSide) /
                                     static_cast<float>(side),
                                 (static_cast<float>(y) +
                                  (static_cast<float>(sample / SamplesPerSide) + 0.5f) / SamplesPerSide) /
                                     static_cast<float>(side)};
                Premultiplied here;
                for (const Layer& layer : layers) {
                    if (layer.distance(point) < 0.0f) {
                        here.Over(layer.colour(point));
                    }
                }
                sum.r += here.r;
                sum.g += here.g;
                sum.b += here.b;
                sum.a += here.a;
            }
            const float count = SamplesPerSide * SamplesPerSide;
            const float alpha = sum.a / count;
            const float unpremultiply = alpha > 0.0f ? 1.0f / sum.a : 0.0f;
            image.Set(x, y,
                      {byte(sum.r * unpremultiply), byte(sum.g * unpremultiply), byte(sum.b * unpremultiply),
                       byte(alpha)});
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
    if (!Paint(side).SavePng(argv[2], problem)) {
        fmt::print(stderr, "paint_icon: {}\n", problem);
        return 1;
    }
    return 0;
}
