/*
 * Draws the per-run key by filling kRunKeyBytes bytes from the given source, keeping partial reads
 * and retrying interrupted calls, then writes the bytes as lower-case hex.
 */
#include "host/run_key.h"

#include <cerrno>
#include <cstdint>

#include "host/context_thread.h"

namespace quorvale::host {

Result<std::string> draw_run_key(RandomSource source) {
  std::uint8_t bytes[kRunKeyBytes];
  std::size_t have = 0;
  while (have < kRunKeyBytes) {
    const ssize_t got = source(bytes + have, kRunKeyBytes - have, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Error{system_error_text(errno)};
    }
    // A zero-byte read would never advance have, so it fails here instead of looping.
    if (got == 0) return Error{"the random source returned no bytes"};
    have += static_cast<std::size_t>(got);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(kRunKeyBytes * 2);
  for (std::uint8_t byte : bytes) {
    // High nibble first: byte 0xa7 becomes "a7", so 16 bytes give 32 characters.
    text += kHex[byte >> 4];
    text += kHex[byte & 0x0f];
  }
  return text;
}

}  // namespace quorvale::host
