#include "game/kit/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <utility>

namespace game::paint {
namespace {

constexpr int SamplesPerSide = 4;

// Source over destination, premultiplied.
struct Premultiplied {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    void Over(const engine::Color& colour) {
        const float keep = 1.0f - colour.a;
        r = colour.r * colour.a + r * keep;
        g = colour.g * colour.a + g * keep;
        b = colour.b * colour.a + b * keep;
        a = colour.a + a * keep;
    }
    void Add(const Premultiplied& other) {
        r += other.r;
        g += other.g;
        b += other.b;
        a += other.a;
    }
};

uint8_t Byte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

engine::SpritePixels Paint(int width, int height, const std::vector<Layer>& layers) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    engine::SpritePixels pixels{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    const float unit = 1.0f / static_cast<float>(width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Premultiplied sum;
            for (int sample = 0; sample < SamplesPerSide * SamplesPerSide; ++sample) {
                const engine::Vec2 point{
                    (static_cast<float>(x) +
                     (static_cast<float>(sample % SamplesPerSide) + 0.5f) / SamplesPerSide) *
                        unit,
                    (static_cast<float>(y) +
                     (static_cast<float>(sample / SamplesPerSide) + 0.5f) / SamplesPerSide) *
                        unit};
                Premultiplied here;
                for (const Layer& layer : layers) {
                    if (layer.shape(point) < 0.0f) {
                        here.Over(layer.shade(point));
                    }
                }
                sum.Add(here);
            }
            const float alpha = sum.a / (SamplesPerSide * SamplesPerSide);
            const float unpremultiply = sum.a > 0.0f ? 1.0f / sum.a : 0.0f;
            uint8_t* pixel = &pixels.rgba[(static_cast<size_t>(y) * width + x) * 4];
            pixel[0] = Byte(sum.r * unpremultiply);
            pixel[1] = Byte(sum.g * unpremultiply);
            pixel[2] = Byte(sum.b * unpremultiply);
            pixel[3] = Byte(alpha);
        }
    }
    return pixels;
}

Shade Flat(engine::Color colour) {
    return [colour](engine::Vec2) { return colour; };
}

Shade Gradient(engine::Color top, engine::Color bottom, float from, float to) {
    return [=](engine::Vec2 point) {
        return engine::Lerp(top, bottom, std::clamp((point.y - from) / (to - from), 0.0f, 1.0f));
    };
}

Shade Lit(engine::Color colour, float top, float bottom) {
    return Gradient(engine::Lerp(colour, engine::Color::White(), 0.25f), colour, top, bottom);
}

void PaintApart(engine::SpriteRegistry& sprites, const std::string& name,
                std::function<engine::SpritePixels()> painting) {
    sprites.Add(name, std::async(std::launch::async, std::move(painting)).share());
}

}  // namespace game::paint
