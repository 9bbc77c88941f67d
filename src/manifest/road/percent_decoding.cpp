/*
 * Decodes percent escapes byte by byte, then repairs the result into valid UTF-8.
 */
#include "manifest/road/percent_decoding.h"

#include <cstdint>
#include <vector>

#include "manifest/road/utf8_text.h"

namespace quorvale {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string percent_decode(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "%41" followed by nothing still qualifies since i + 2 is the last index; "%4" at the end,
    // "%zz" and "%g1" stay literal, character for character.
    const bool escape = text[i] == '%' && i + 2 < text.size();
    const int high = escape ? hex_value(text[i + 1]) : -1;
    const int low = high >= 0 ? hex_value(text[i + 2]) : -1;
    if (low >= 0) {
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
      i += 2;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(text[i]));
    }
  }
  // Escapes can produce arbitrary bytes, so the text is repaired before it is used as a name.
  return repair_utf8(bytes);
}

}  // namespace quorvale
