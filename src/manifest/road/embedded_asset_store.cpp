/*
 * Exact-key lookup in the sorted compiled-in table, followed by brotli decoding of the hit;
 * failures say whether the key was absent or its stream bad.
 */
#include "manifest/road/embedded_asset_store.h"

#include <algorithm>
#include <utility>

#include "manifest/road/brotli_stream.h"

namespace quorvale {

namespace {

const AssetEntry* find_entry(std::span<const AssetEntry> entries, std::string_view key) {
  // Binary search; it relies on the table being sorted by key in byte order, or present keys can
  // be reported as absent.
  const auto it = std::lower_bound(
      entries.begin(), entries.end(), key,
      [](const AssetEntry& entry, std::string_view wanted) { return entry.key < wanted; });
  return it == entries.end() || it->key != key ? nullptr : &*it;
}

}  // namespace

Result<std::vector<std::uint8_t>, LookupMiss> EmbeddedAssetStore::lookup(
    std::string_view key) const {
  const AssetEntry* entry = find_entry(table_->entries, key);
  if (entry == nullptr) return LookupMiss::NotStored;
  auto bytes = decompress_brotli(entry->compressed);
  if (!bytes) return LookupMiss::Undecodable;
  return std::move(*bytes);
}

// The page key is ignored, so every page receives the same full list.
std::vector<ScriptDigest> EmbeddedAssetStore::script_digests(std::string_view /*page_key*/) const {
  return {table_->script_digests.begin(), table_->script_digests.end()};
}

}  // namespace quorvale
