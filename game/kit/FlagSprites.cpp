#include "game/kit/FlagSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtc/constants.hpp>

#include "game/kit/SpritePainter.h"
#include "game/kit/SpriteShapes.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using namespace paint;

// 3:2, as most flags are drawn; the painter's y then runs from 0 to Height.
constexpr int Width = 96;
constexpr int Pixels = 64;
constexpr float Height = 2.0f / 3.0f;
constexpr Vec2 Middle{0.5f, Height * 0.5f};

constexpr Color White = Color::FromBytes(250, 250, 250);
constexpr Color Red = Color::FromBytes(206, 32, 41);
constexpr Color Navy = Color::FromBytes(20, 40, 110);
constexpr Color Blue = Color::FromBytes(0, 85, 164);
constexpr Color Green = Color::FromBytes(0, 140, 69);
constexpr Color Yellow = Color::FromBytes(255, 204, 0);
constexpr Color Black = Color::FromBytes(20, 20, 20);

float All(Vec2) {
    return -1.0f;
}

// Bands across (y from `from` to `to`, as fractions of the height) and down (x from `from` to `to`).
Shape Across(float from, float to) {
    return [=](Vec2 p) { return std::max(from * Height - p.y, p.y - to * Height); };
}
Shape Down(float from, float to) {
    return [=](Vec2 p) { return std::max(from - p.x, p.x - to); };
}

Layer Fill(Color colour) {
    return {All, Flat(colour)};
}

std::vector<Layer> Tricolour(Shape (*band)(float, float), Color first, Color second, Color third) {
    return {Fill(first), {band(1.0f / 3.0f, 1.0f), Flat(second)}, {band(2.0f / 3.0f, 1.0f), Flat(third)}};
}

// A five-pointed star of outer radius `radius`, made of its five points' strokes.
float Star(Vec2 p, Vec2 centre, float radius) {
    float distance = Circle(p, centre, radius * 0.38f);
    for (int point = 0; point < 5; ++point) {
        const float angle = glm::two_pi<float>() * static_cast<float>(point) / 5.0f - glm::half_pi<float>();
        const Vec2 tip = centre + radius * Vec2{std::cos(angle), std::sin(angle)};
        distance = Union(distance, Stroke(p, centre, tip, radius * 0.14f));
    }
    return distance;
}

// The union flag in the box from `origin` of `size`.
std::vector<Layer> UnionFlag(Vec2 origin, Vec2 size) {
    const Vec2 far = origin + size;
    const auto inside = [=](Vec2 p) {
        return std::max(std::max(origin.x - p.x, p.x - far.x), std::max(origin.y - p.y, p.y - far.y));
    };
    const Vec2 centre = origin + size * 0.5f;
    const float unit = size.y / 30.0f;
    const auto diagonals = [=](Vec2 p, float halfWidth) {
        return Both(inside(p), Union(Stroke(p, origin, far, halfWidth),
                                     Stroke(p, {origin.x, far.y}, {far.x, origin.y}, halfWidth)));
    };
    const auto cross = [=](Vec2 p, float halfWidth) {
        return Both(inside(p), std::min(std::abs(p.x - centre.x), std::abs(p.y - centre.y)) - halfWidth);
    };
    return {{inside, Flat(Navy)},
            {[=](Vec2 p) { return diagonals(p, 3.0f * unit); }, Flat(White)},
            {[=](Vec2 p) { return diagonals(p, 1.0f * unit); }, Flat(Red)},
            {[=](Vec2 p) { return cross(p, 5.0f * unit); }, Flat(White)},
            {[=](Vec2 p) { return cross(p, 3.0f * unit); }, Flat(Red)}};
}

std::vector<Layer> UnitedStates() {
    std::vector<Layer> layers{Fill(White)};
    layers.push_back({[](Vec2 p) {
                          const float stripe = Height / 13.0f;
                          const int index = static_cast<int>(p.y / stripe);
                          return index % 2 == 0 ? -1.0f : 1.0f;
                      },
                      Flat(Red)});
    const Vec2 canton{0.4f, Height * 7.0f / 13.0f};
    layers.push_back({[=](Vec2 p) { return std::max(p.x - canton.x, p.y - canton.y); }, Flat(Navy)});
    layers.push_back({[=](Vec2 p) {
                          // A grid of stars, five across and four down.
                          const Vec2 cell{canton.x / 5.0f, canton.y / 4.0f};
                          const Vec2 within = glm::mod(p, cell) - cell * 0.5f;
                          const bool inCanton = p.x < canton.x && p.y < canton.y;
                          return inCanton ? glm::length(within) - cell.y * 0.2f : 1.0f;
                      },
                      Flat(White)});
    return layers;
}

std::vector<Layer> UnitedKingdom() {
    return UnionFlag({0.0f, 0.0f}, {1.0f, Height});
}

std::vector<Layer> Spain() {
    return {Fill(Red), {Across(0.25f, 0.75f), Flat(Yellow)}};
}

std::vector<Layer> Brazil() {
    return {
        Fill(Green),
        {[](Vec2 p) {
             const Vec2 d = glm::abs(p - Middle);
             return d.x / 0.42f + d.y / (Height * 0.4f) - 1.0f;
         },
         Flat(Yellow)},
        {[](Vec2 p) { return Circle(p, Middle, Height * 0.2f); }, Flat(Navy)},
        {[](Vec2 p) {
             return Both(Circle(p, Middle, Height * 0.2f), Ring(p, Middle + Vec2{0.0f, 0.3f}, 0.33f, 0.012f));
         },
         Flat(White)}};
}

std::vector<Layer> Mexico() {
    std::vector<Layer> layers = Tricolour(Down, Green, White, Red);
    layers.push_back(
        {[](Vec2 p) { return Circle(p, Middle, Height * 0.13f); }, Flat(Color::FromBytes(140, 90, 40))});
    return layers;
}

std::vector<Layer> Japan() {
    return {Fill(White), {[](Vec2 p) { return Circle(p, Middle, Height * 0.3f); }, Flat(Red)}};
}

std::vector<Layer> Korea() {
    const float radius = Height * 0.25f;
    const auto disc = [=](Vec2 p) { return Circle(p, Middle, radius); };
    // The upper half red, the lower blue, with the two halves' small discs curling into each other.
    const auto red = [=](Vec2 p) {
        const float upper = Both(disc(p), p.y - Middle.y);
        const float curl = Circle(p, Middle - Vec2{radius * 0.5f, 0.0f}, radius * 0.5f);
        return Cut(Union(upper, curl), Circle(p, Middle + Vec2{radius * 0.5f, 0.0f}, radius * 0.5f));
    };
    const auto bars = [=](Vec2 p) {
        float distance = 1.0f;
        for (const Vec2 corner :
             {Vec2{-1.0f, -1.0f}, Vec2{1.0f, -1.0f}, Vec2{-1.0f, 1.0f}, Vec2{1.0f, 1.0f}}) {
            const Vec2 along = glm::normalize(Vec2{corner.x, corner.y * Height});
            const Vec2 across{-along.y, along.x};
            const Vec2 centre = Middle + along * 0.3f;
            for (int bar = -1; bar <= 1; ++bar) {
                const Vec2 mid = centre + along * (static_cast<float>(bar) * 0.035f);
                distance = Union(distance, Stroke(p, mid - across * 0.06f, mid + across * 0.06f, 0.011f));
            }
        }
        return distance;
    };
    return {Fill(White), {disc, Flat(Blue)}, {red, Flat(Red)}, {bars, Flat(Black)}};
}

std::vector<Layer> Turkey() {
    const Vec2 moon{0.36f, Middle.y};
    return {
        Fill(Red),
        {[=](Vec2 p) {
             return Cut(Circle(p, moon, Height * 0.25f), Circle(p, moon + Vec2{0.06f, 0.0f}, Height * 0.2f));
         },
         Flat(White)},
        {[=](Vec2 p) {
             return Star(p, moon + Vec2{0.2f, 0.0f}, Height * 0.11f);
         },
         Flat(White)}};
}

std::vector<Layer> India() {
    std::vector<Layer> layers =
        Tricolour(Across, Color::FromBytes(255, 153, 51), White, Color::FromBytes(19, 136, 8));
    layers.push_back({[](Vec2 p) { return Ring(p, Middle, Height * 0.12f, 0.012f); }, Flat(Navy)});
    layers.push_back({[](Vec2 p) { return Circle(p, Middle, 0.015f); }, Flat(Navy)});
    return layers;
}

std::vector<Layer> Canada() {
    const auto leaf = [](Vec2 p) {
        const Vec2 top = Middle - Vec2{0.0f, Height * 0.26f};
        float shape = Star(p, Middle - Vec2{0.0f, Height * 0.03f}, Height * 0.26f);
        shape = Union(shape, Stroke(p, Middle, Middle + Vec2{0.0f, Height * 0.3f}, 0.012f));
        return Union(shape, Circle(p, top + Vec2{0.0f, 0.04f}, 0.04f));
    };
    return {Fill(Red), {Down(0.25f, 0.75f), Flat(White)}, {leaf, Flat(Red)}};
}

std::vector<Layer> Australia() {
    std::vector<Layer> layers{Fill(Navy)};
    for (Layer& layer : UnionFlag({0.0f, 0.0f}, {0.5f, Height * 0.5f})) {
        layers.push_back(std::move(layer));
    }
    layers.push_back({[](Vec2 p) {
                          float stars = Star(p, {0.25f, Height * 0.75f}, 0.07f);
                          for (const Vec2 star : {Vec2{0.75f, Height * 0.2f}, Vec2{0.62f, Height * 0.45f},
                                                  Vec2{0.87f, Height * 0.4f}, Vec2{0.75f, Height * 0.82f}}) {
                              stars = Union(stars, Star(p, star, 0.04f));
                          }
                          return stars;
                      },
                      Flat(White)});
    return layers;
}

struct Flag {
    const char* name;
    std::function<std::vector<Layer>()> layers;
};

const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags{
        {"Flag_US", UnitedStates},
        {"Flag_GB", UnitedKingdom},
        {"Flag_DE", [] { return Tricolour(Across, Black, Red, Yellow); }},
        {"Flag_FR", [] { return Tricolour(Down, Blue, White, Red); }},
        {"Flag_ES", Spain},
        {"Flag_IT", [] { return Tricolour(Down, Green, White, Red); }},
        {"Flag_BR", Brazil},
        {"Flag_MX", Mexico},
        {"Flag_JP", Japan},
        {"Flag_KR", Korea},
        {"Flag_TR", Turkey},
        {"Flag_IN", India},
        {"Flag_CA", Canada},
        {"Flag_AU", Australia},
    };
    return flags;
}

}  // namespace

void PaintFlagSprites(engine::SpriteRegistry& sprites) {
    for (const Flag& flag : Flags()) {
        PaintApart(sprites, flag.name, [layers = flag.layers] { return Paint(Width, Pixels, layers()); });
    }
}

}  // namespace game
