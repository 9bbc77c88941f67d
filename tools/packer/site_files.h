#pragma once
// Reading the exported site: every file under the folder, keyed by its URL path.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "manifest/result.h"

namespace quorvale::packer {

struct SiteFile {
  std::string key;  // "/" + the path below the folder, "/" between folders
  std::vector<std::uint8_t> bytes;
};

// All files sorted by key; refuses a missing or empty folder and any file whose path could not
// be asked for as its own key.
[[nodiscard]] Result<std::vector<SiteFile>> read_site(const std::filesystem::path& folder);

}  // namespace quorvale::packer
