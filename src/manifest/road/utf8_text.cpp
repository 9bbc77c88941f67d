/*
 * Checks and repairs UTF-8 by stepping through the bytes one sequence at a time with sequence_at.
 * That function reports either a whole well-formed sequence or the length of the maximal
 * ill-formed subpart to skip. is_valid_utf8 also jumps over ASCII runs with ascii_run and stops at
 * the first bad sequence. repair_utf8 copies each good sequence and writes one U+FFFD for each bad
 * subpart.
 */
#include "manifest/road/utf8_text.h"

#include <cstring>

namespace quorvale {
namespace {

// length is always at least 1, so a caller that adds it to its position always moves forward.
struct Sequence {
  std::size_t length;
  bool valid;
};

// The well-formed sequence starting at `at`, or the maximal subpart of an ill-formed one.
Sequence sequence_at(std::span<const std::uint8_t> bytes, std::size_t at) {
  const std::uint8_t lead = bytes[at];
  if (lead < 0x80) return {1, true};
  std::size_t needed = 0;
  std::uint8_t lower = 0x80;
  std::uint8_t upper = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 2;
    if (lead == 0xE0) lower = 0xA0;  // overlong
    if (lead == 0xED) upper = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 3;
    if (lead == 0xF0) lower = 0x90;  // overlong
    if (lead == 0xF4) upper = 0x8F;  // beyond U+10FFFF
  } else {
    // Bytes 0x80–0xC1 and 0xF5–0xFF never begin a sequence, so each one alone is a subpart of one
    // byte.
    return {1, false};
  }
  for (std::size_t k = 1; k <= needed; ++k) {
    // Example: E0 80 returns length 1 because 0x80 is below 0xA0; the 80 is then examined again as
    // its own bad lead, giving two U+FFFD. A sequence cut short by the end of the input returns
    // the k bytes seen so far.
    if (at + k >= bytes.size() || bytes[at + k] < lower || bytes[at + k] > upper) {
      return {k, false};
    }
    // Only the first continuation byte has a narrowed range.
    lower = 0x80;
    upper = 0xBF;
  }
  return {needed + 1, true};
}

// Length of the leading run of ASCII, eight bytes at a time; pages are mostly ASCII.
std::size_t ascii_run(std::span<const std::uint8_t> bytes, std::size_t at) {
  while (at + 8 <= bytes.size()) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    // Any byte with its high bit set ends the fast loop, and the byte loop below finds which byte
    // it is; memcpy avoids an unaligned read.
    if ((word & 0x8080808080808080ULL) != 0) break;
    at += 8;
  }
  while (at < bytes.size() && bytes[at] < 0x80) ++at;
  return at;
}

}  // namespace

bool is_valid_utf8(std::span<const std::uint8_t> bytes) {
  std::size_t at = ascii_run(bytes, 0);
  while (at < bytes.size()) {
    const Sequence sequence = sequence_at(bytes, at);
    if (!sequence.valid) return false;
    at = ascii_run(bytes, at + sequence.length);
  }
  return true;
}

std::string repair_utf8(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    const Sequence sequence = sequence_at(bytes, at);
    if (sequence.valid) {
      text.append(reinterpret_cast<const char*>(bytes.data() + at), sequence.length);
    } else {
      text.append("\xEF\xBF\xBD");
    }
    at += sequence.length;
  }
  return text;
}

}  // namespace quorvale
