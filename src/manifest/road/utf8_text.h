#pragma once
// UTF-8 checking and repair: each ill-formed sequence (its maximal subpart, as the Unicode
// standard and the WHATWG decoder define it) becomes one U+FFFD.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorvale {

[[nodiscard]] bool is_valid_utf8(std::span<const std::uint8_t> bytes);

[[nodiscard]] std::string repair_utf8(std::span<const std::uint8_t> bytes);

inline std::span<const std::uint8_t> as_bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace quorvale
