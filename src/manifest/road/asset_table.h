#pragma once
// The compiled-in table of web assets. The packer generates the one definition of
// embedded_asset_table(), so an executable picks its store at link time.

#include <cstdint>
#include <span>
#include <string_view>

namespace quorvale {

struct AssetEntry {
  std::string_view key;  // URL path: leading "/", no trailing "/", "/" between folders
  std::span<const std::uint8_t> compressed;  // one brotli stream
};

struct ScriptDigest {
  enum class Kind { Script, Style } kind;
  std::string_view source;  // 'sha256-<base64>'
};

// Entries are sorted by key (byte order), so lookups can search them.
struct AssetTable {
  std::span<const AssetEntry> entries;
  std::span<const ScriptDigest> script_digests;
};

const AssetTable& embedded_asset_table();

}  // namespace quorvale
