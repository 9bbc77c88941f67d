#include "manifest/default_icon.h"

namespace quorvale {
namespace generated {
// Written at build time by the icon generator.
extern const std::uint8_t
    kDefaultWindowIconRgba[kDefaultWindowIconSize * kDefaultWindowIconSize * 4];
}  // namespace generated

RgbaImage default_window_icon() {
  return RgbaImage{kDefaultWindowIconSize, kDefaultWindowIconSize,
                   std::span<const std::uint8_t>(generated::kDefaultWindowIconRgba)};
}

}  // namespace quorvale
