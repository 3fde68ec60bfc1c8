// Where one picture lies inside another, pixel for pixel.
#pragma once

#include <optional>

#include "platform/geometry.h"
#include "platform/image.h"

namespace wrenly::image {

// The first offset at which every pixel of `needle` equals the pixel under it in `haystack`, in
// the language's order: the leftmost column first, within it the topmost row. nullopt when the
// needle is wider or taller than the haystack or lies nowhere in it; a needle without pixels
// (width or height 0) lies at 0,0.
std::optional<platform::Point> FindImage(const platform::Image& haystack,
                                         const platform::Image& needle);

}  // namespace wrenly::image
