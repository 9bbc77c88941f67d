/*
 * Paints the icon by supersampling each pixel on a 6×6 grid of points in unit coordinates. Each
 * point is tested against the rounded square and, if it is inside, against the mark (a ring plus a
 * tail segment). The share of points inside the square gives the alpha. The share of square points
 * inside the mark blends orange toward white. The result is RGBA bytes, row by row.
 */
#include "icon_painter.h"

#include <algorithm>
#include <cmath>

namespace quorvale::icon {
namespace {

// The theme's primary orange, hsl(24 100% 50%).
constexpr double kOrange[3] = {255.0, 102.0, 0.0};
constexpr double kWhite[3] = {255.0, 255.0, 255.0};

// 36 samples per pixel, so alpha moves in steps of 255/36, about 7.1.
constexpr int kSamples = 6;  // per axis, for antialiased edges

// Shapes in unit coordinates, y pointing down.
bool in_square(double x, double y) {
  constexpr double kMargin = 0.03;
  constexpr double kRadius = 0.2;
  const double half = 0.5 - kMargin;
  const double dx = std::abs(x - 0.5);
  const double dy = std::abs(y - 0.5);
  if (dx > half || dy > half) return false;
  // qx and qy measure how far the point lies past the inner box that the corner circles are
  // centred on. At dx = dy = 0.46 the inner edge is 0.27, so q = 0.19 each; 0.0722 exceeds 0.04,
  // so the corner is cut away.
  const double qx = std::max(dx - (half - kRadius), 0.0);
  const double qy = std::max(dy - (half - kRadius), 0.0);
  return qx * qx + qy * qy <= kRadius * kRadius;
}

double distance_to_segment(double x, double y, double ax, double ay, double bx, double by) {
  const double vx = bx - ax;
  const double vy = by - ay;
  // t is the projection of the point onto the line through a and b, clamped so the nearest point
  // stays between the two ends.
  const double t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
  return std::hypot(x - (ax + t * vx), y - (ay + t * vy));
}

bool in_mark(double x, double y) {
  const double r = std::hypot(x - 0.5, y - 0.47);
  // The ring is the band between radii 0.17 and 0.28 around (0.5, 0.47), set slightly above the
  // square's centre.
  const bool ring = r >= 0.17 && r <= 0.28;
  const bool tail = distance_to_segment(x, y, 0.55, 0.62, 0.76, 0.77) <= 0.055;
  return ring || tail;
}

std::uint8_t to_byte(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

std::vector<std::uint8_t> paint_icon(std::uint32_t size) {
  // A size of 0 gives an empty vector, and the loops never run.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  const double step = 1.0 / (static_cast<double>(size) * kSamples);
  for (std::uint32_t row = 0; row < size; ++row) {
    for (std::uint32_t col = 0; col < size; ++col) {
      int square = 0;
      int mark = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double x = (col * kSamples + sx + 0.5) * step;
          const double y = (row * kSamples + sy + 0.5) * step;
          if (!in_square(x, y)) continue;
          ++square;
          if (in_mark(x, y)) ++mark;
        }
      }
      // White is a share of the square's samples only, so a half-covered edge pixel keeps the full
      // mark colour and just loses alpha. For example, 18 square samples with 9 in the mark give
      // white = 0.5, colour (255, 179, 128) and alpha 128.
      const double white = square == 0 ? 0.0 : static_cast<double>(mark) / square;
      std::uint8_t* px = &rgba[(static_cast<std::size_t>(row) * size + col) * 4];
      for (int c = 0; c < 3; ++c) px[c] = to_byte(kOrange[c] + (kWhite[c] - kOrange[c]) * white);
      px[3] = to_byte(255.0 * square / (kSamples * kSamples));
    }
  }
  return rgba;
}

}  // namespace quorvale::icon
