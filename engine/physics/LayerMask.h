// Physics layers: every scene object sits on one of 32 layers; queries and the world's layer
// collision matrix select layers through a mask with one bit per layer.
#pragma once

#include <cstdint>

namespace engine {

using LayerMask = uint32_t;

inline constexpr int LayerCount = 32;
inline constexpr LayerMask AllLayers = 0xFFFFFFFFu;

// The mask of one layer; layers outside 0..31 belong to no mask.
constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < LayerCount ? LayerMask{1} << layer : LayerMask{0};
}

}  // namespace engine
