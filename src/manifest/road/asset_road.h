#pragma once
// The request road: one request under the virtual origin in, one response out.

#include <cstdint>
#include <string_view>

#include "manifest/road/asset_request.h"
#include "manifest/road/embedded_asset_store.h"

namespace quorvale {

// Never fails: names that match no file get the home page; only when even the home page cannot
// be produced is the answer 500 with a plain-text reason.
[[nodiscard]] AssetResponse handle_asset_request(const EmbeddedAssetStore& store,
                                                 const AssetRequest& request,
                                                 std::string_view origin);

// The standard reason phrase, "OK" for a code without one.
[[nodiscard]] std::string_view reason_phrase(std::uint16_t status);

// Whether a header value is plain visible text (visible ASCII, space and tab), the only kind the
// shell passes on.
[[nodiscard]] bool is_plain_visible_header_value(std::string_view value);

}  // namespace quorvale
