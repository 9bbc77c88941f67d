#pragma once
// Read-only view of the compiled-in asset table: exact-key lookup with decompression.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "manifest/road/asset_table.h"

namespace quorvale {

class EmbeddedAssetStore {
 public:
  explicit EmbeddedAssetStore(const AssetTable& table) : table_(&table) {}

  // The shell calls this once the window exists; the store needs nothing set up.
  void setup() const {}

  // Decompressed bytes of the entry whose key equals `key`; none when no entry has that key or
  // its stream does not decode.
  [[nodiscard]] std::optional<std::vector<std::uint8_t>> lookup(std::string_view key) const;

  // Whether an entry has exactly this key, whether or not its stream decodes.
  [[nodiscard]] bool contains(std::string_view key) const;

  [[nodiscard]] std::span<const AssetEntry> entries() const { return table_->entries; }

  // Every stored script digest, then the page's own (no page has any).
  [[nodiscard]] std::vector<ScriptDigest> script_digests(std::string_view page_key) const;

 private:
  const AssetTable* table_;
};

}  // namespace quorvale
