#pragma once
// Decoding of a request path's percent escapes.

#include <string>
#include <string_view>

namespace quorvale {

// "%" and two hexadecimal digits become that byte, anything else stays as it is; the bytes are
// then read as UTF-8 with every ill-formed sequence replaced by U+FFFD.
[[nodiscard]] std::string percent_decode(std::string_view text);

}  // namespace quorvale
