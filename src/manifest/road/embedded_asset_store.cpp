#include "manifest/road/embedded_asset_store.h"

#include <algorithm>

#include "manifest/road/brotli_stream.h"

namespace quorvale {

namespace {

const AssetEntry* find_entry(std::span<const AssetEntry> entries, std::string_view key) {
  const auto it = std::lower_bound(
      entries.begin(), entries.end(), key,
      [](const AssetEntry& entry, std::string_view wanted) { return entry.key < wanted; });
  return it == entries.end() || it->key != key ? nullptr : &*it;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EmbeddedAssetStore::lookup(std::string_view key) const {
  const AssetEntry* entry = find_entry(table_->entries, key);
  if (entry == nullptr) return std::nullopt;
  return decompress_brotli(entry->compressed);
}

bool EmbeddedAssetStore::contains(std::string_view key) const {
  return find_entry(table_->entries, key) != nullptr;
}

std::vector<ScriptDigest> EmbeddedAssetStore::script_digests(std::string_view /*page_key*/) const {
  return {table_->script_digests.begin(), table_->script_digests.end()};
}

}  // namespace quorvale
