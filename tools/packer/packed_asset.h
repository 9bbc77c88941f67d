#pragma once
// One file as it is stored: its brotli stream and, for scripts, its content-security digest.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "site_files.h"

namespace quorvale::packer {

struct PackedAsset {
  std::string key;
  std::vector<std::uint8_t> compressed;
  std::size_t original_size = 0;
  std::optional<std::string> script_digest;  // 'sha256-<base64>' of a ".js" file
};

// One standard stream per file: quality 11, window 24, never the large-window variant.
[[nodiscard]] Result<PackedAsset> pack(const SiteFile& file);

// 'sha256-' and the standard Base64 of the SHA-256 digest, in apostrophes.
[[nodiscard]] std::string script_digest_of(const std::vector<std::uint8_t>& bytes);

}  // namespace quorvale::packer
