#pragma once
// The product's placeholder mark, painted at any size: an orange rounded square carrying a
// white "Q".

#include <cstdint>
#include <vector>

namespace quorvale::icon {

// size × size pixels, rows top to bottom, RGBA with alpha not premultiplied; pixels outside the
// square are transparent but keep the square's colour, so scaling never darkens the edge.
std::vector<std::uint8_t> paint_icon(std::uint32_t size);

}  // namespace quorvale::icon
