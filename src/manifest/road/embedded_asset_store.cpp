#include "manifest/road/embedded_asset_store.h"

#include <algorithm>

#include "manifest/road/brotli_stream.h"

namespace quorvale {

std::optional<std::vector<std::uint8_t>> EmbeddedAssetStore::lookup(std::string_view key) const {
  const auto entries = table_->entries;
  const auto it = std::lower_bound(
      entries.begin(), entries.end(), key,
      [](const AssetEntry& entry, std::string_view wanted) { return entry.key < wanted; });
  if (it == entries.end() || it->key != key) return std::nullopt;
  return decompress_brotli(it->compressed);
}

std::vector<ScriptDigest> EmbeddedAssetStore::script_digests(std::string_view /*page_key*/) const {
  return {table_->script_digests.begin(), table_->script_digests.end()};
}

}  // namespace quorvale
