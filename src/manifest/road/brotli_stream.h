#pragma once
// Decoding of one stored brotli stream (RFC 7932).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvale {

// The decoded bytes, or none when the stream is damaged, truncated or followed by stray bytes.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> decompress_brotli(
    std::span<const std::uint8_t> compressed);

}  // namespace quorvale
