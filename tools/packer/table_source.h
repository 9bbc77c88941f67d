#pragma once
// The generated C++ source that holds the asset table, and the store's weight report.

#include <string>
#include <vector>

#include "packed_asset.h"

namespace quorvale::packer {

// Defines embedded_asset_table() over constant data; `assets` must be sorted by key. The text
// depends only on the assets, so the same site always gives the same source.
[[nodiscard]] std::string table_source(const std::vector<PackedAsset>& assets);

// Entry count, compressed bytes in all, and the largest document (".html") compressed and
// decompressed.
[[nodiscard]] std::string weight_report(const std::vector<PackedAsset>& assets);

}  // namespace quorvale::packer
