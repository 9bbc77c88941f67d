#pragma once
// The default window icon: 32 × 32 RGBA pixels compiled into read-only data.

#include <cstdint>
#include <span>

namespace quorvale {

struct RgbaImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  // Rows top to bottom, each pixel red, green, blue, alpha; alpha not premultiplied.
  std::span<const std::uint8_t> pixels;
};

inline constexpr std::uint32_t kDefaultWindowIconSize = 32;

// Refers to the compiled-in pixels in place.
RgbaImage default_window_icon();

}  // namespace quorvale
