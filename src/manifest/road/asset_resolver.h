#pragma once
// Resolution of a request path against the store, with the fallbacks that end at the home page.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "manifest/result.h"
#include "manifest/road/embedded_asset_store.h"

namespace quorvale {

struct ResolvedAsset {
  std::string served_key;  // the candidate that hit
  std::vector<std::uint8_t> bytes;
  std::string_view content_type;
};

struct AssetFailure {
  enum class Kind {
    NotFound,     // "asset not found: " and the request name
    Undecodable,  // "asset could not be decoded: " and the key
  };
  Kind kind;
  std::string message;
};

// Tries the request name, then name + ".html", name + "/index.html", then "index.html". A key
// that is not stored is passed over; a stored stream that does not decode ends the search, since
// the build itself is broken.
[[nodiscard]] Result<ResolvedAsset, AssetFailure> resolve_asset(const EmbeddedAssetStore& store,
                                                                std::string_view path);

}  // namespace quorvale
