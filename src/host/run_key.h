#pragma once
// The per-run key that page-to-host calls carry, drawn once from the system's random source.

#include <sys/types.h>

#include <cstddef>
#include <string>

#include "manifest/result.h"

namespace quorvale::host {

inline constexpr std::size_t kRunKeyBytes = 16;

// Same shape as getrandom(2), so a test build can pass a failing source.
using RandomSource = ssize_t (*)(void* buffer, std::size_t length, unsigned flags);

// The key as lower-case hex text, or the system error's text.
Result<std::string> draw_run_key(RandomSource source);

}  // namespace quorvale::host
