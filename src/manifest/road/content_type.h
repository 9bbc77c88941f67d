#pragma once
// The content type an asset is served with.

#include <cstdint>
#include <span>
#include <string_view>

namespace quorvale {

// By the text after the last "." of the whole name (case-sensitive); unknown extensions give
// `fallback`.
[[nodiscard]] std::string_view type_from_extension(std::string_view name,
                                                   std::string_view fallback);

// A name ending ".svg" goes by its extension; otherwise the bytes are sniffed, and the extension
// (falling back to "text/html") decides only when sniffing finds nothing or plain text.
[[nodiscard]] std::string_view content_type_for(std::span<const std::uint8_t> bytes,
                                                std::string_view request_name);

}  // namespace quorvale
