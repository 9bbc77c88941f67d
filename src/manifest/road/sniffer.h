#pragma once
// Content-type detection from a file's first bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quorvale {

// The type of the first signature that matches, trying executables, e-books, images, video,
// audio, fonts, office documents and archives, then HTML, XML and shell scripts.
[[nodiscard]] std::optional<std::string_view> sniff_content_type(
    std::span<const std::uint8_t> bytes);

}  // namespace quorvale
