/*
 * Maps a request path to one stored asset by trying four candidate keys in turn and returning the
 * first that is stored. The first hit is returned with its key, its bytes and a content type. HTML
 * whose bytes are not valid UTF-8 is repaired before it is returned. A stored entry that fails to
 * decode stops the search at once instead of falling through to later candidates.
 */
#include "manifest/road/asset_resolver.h"

#include <array>
#include <utility>

#include "manifest/road/asset_key.h"
#include "manifest/road/content_type.h"
#include "manifest/road/percent_decoding.h"
#include "manifest/road/utf8_text.h"

namespace quorvale {
namespace {

constexpr std::string_view kHomePage = "index.html";

// "/docs/" loses its trailing "/", decodes to "/docs" and drops its first character, giving
// "docs". An empty path, or a bare "/", gives the home page name.
std::string request_name_of(std::string_view path) {
  if (path.ends_with('/')) path.remove_suffix(1);
  std::string decoded = percent_decode(path);
  if (decoded.empty()) return std::string(kHomePage);
  // The first character, normally the leading "/"; a whole one, so the name stays UTF-8.
  const auto lead = static_cast<unsigned char>(decoded[0]);
  decoded.erase(0, lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4);
  return decoded;
}

}  // namespace

Result<ResolvedAsset, AssetFailure> resolve_asset(const EmbeddedAssetStore& store,
                                                  std::string_view path) {
  const std::string name = request_name_of(path);
  // For "docs" these are "docs", "docs.html", "docs/index.html" and "index.html", each later
  // turned into a key such as "/docs.html".
  const std::array<std::string, 4> candidates = {name, name + ".html", name + "/index.html",
                                                 std::string(kHomePage)};
  for (const std::string& candidate : candidates) {
    std::string key = make_asset_key(candidate);
    auto found = store.lookup(key);
    if (!found) {
      if (found.error() == LookupMiss::NotStored) continue;
      return AssetFailure{AssetFailure::Kind::Undecodable, "asset could not be decoded: " + key};
    }
    std::vector<std::uint8_t> bytes = std::move(found).value();
    if (key.ends_with(".html") && !is_valid_utf8(bytes)) {
      const std::string text = repair_utf8(bytes);
      bytes.assign(text.begin(), text.end());
    }
    // The type is judged by the request name, not the served key. For "docs" served from
    // "/docs.html", the name has no dot, so unless sniffing decides, the whole name is taken as
    // the extension, is not found, and gives the "text/html" fallback.
    const std::string_view type = content_type_for(bytes, name);
    return ResolvedAsset{std::move(key), std::move(bytes), type};
  }
  return AssetFailure{AssetFailure::Kind::NotFound, "asset not found: " + name};
}

}  // namespace quorvale
