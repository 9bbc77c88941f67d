#pragma once
// Read-only view of the compiled-in asset table: exact-key lookup with decompression.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "manifest/result.h"
#include "manifest/road/asset_table.h"

namespace quorvale {

// Why a lookup gave no bytes.
enum class LookupMiss {
  NotStored,    // no entry has the key
  Undecodable,  // the entry's stream does not decode
};

class EmbeddedAssetStore {
 public:
  explicit EmbeddedAssetStore(const AssetTable& table) : table_(&table) {}

  // Decompressed bytes of the entry whose key equals `key`, or why there are none; the table is
  // searched once either way.
  [[nodiscard]] Result<std::vector<std::uint8_t>, LookupMiss> lookup(std::string_view key) const;

  [[nodiscard]] std::span<const AssetEntry> entries() const { return table_->entries; }

  // Every stored script digest, then the page's own (no page has any).
  [[nodiscard]] std::vector<ScriptDigest> script_digests(std::string_view page_key) const;

 private:
  const AssetTable* table_;
};

}  // namespace quorvale
