// Paints pictures from layers of shapes, each shape a signed distance (negative inside) in a frame
// whose x runs from 0 to 1 across the picture and y from 0 down to height / width, so that units
// stay square. Layers are laid over each other in order; every pixel takes 4 x 4 samples, so edges
// come out smooth. The interface's sprites and the app's icon are painted with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRegistry.h"

namespace game::paint {

using Shape = std::function<float(engine::Vec2)>;
using Shade = std::function<engine::Color(engine::Vec2)>;

struct Layer {
    Shape shape;
    Shade shade;
};

// Straight-alpha pixels, clear where no layer lies; sizes below 1 count as 1.
engine::SpritePixels Paint(int width, int height, const std::vector<Layer>& layers);

// Sixteen samples a pixel through every layer take a while: the picture is painted on a thread of
// its own while the game builds its first scenes, and the first image that shows it waits for it.
void PaintApart(engine::SpriteRegistry& sprites, const std::string& name,
                std::function<engine::SpritePixels()> painting);

// One colour all over.
Shade Flat(engine::Color colour);
// From `top` at y = `from` to `bottom` at y = `to`, held beyond them.
Shade Gradient(engine::Color top, engine::Color bottom, float from, float to);
// The colour, lighter at y = `top` than at y = `bottom`, as if lit from above.
Shade Lit(engine::Color colour, float top, float bottom);

}  // namespace game::paint
