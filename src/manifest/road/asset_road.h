#pragma once
// The request road: one request under the virtual origin in, one response out.

#include <cstdint>
#include <string_view>

#include "manifest/road/asset_request.h"
#include "manifest/road/embedded_asset_store.h"

namespace quorvale {

// Where the road reports a stored stream that does not decode: one line, no newline.
using AssetLog = void (*)(std::string_view line);
void log_to_stderr(std::string_view line);

// Never fails: names that match no file get the home page. The answer is 500 with a plain-text
// reason when a stored stream does not decode (that reason also goes to `log`) or when even the
// home page is missing.
[[nodiscard]] AssetResponse handle_asset_request(const EmbeddedAssetStore& store,
                                                 const AssetRequest& request,
                                                 std::string_view origin,
                                                 AssetLog log = log_to_stderr);

// The standard reason phrase of a code the road or the shell answers with; "OK" for any other.
[[nodiscard]] std::string_view reason_phrase(std::uint16_t status);

// Whether a header value is plain visible text (visible ASCII, space and tab), the only kind the
// shell passes on.
[[nodiscard]] bool is_plain_visible_header_value(std::string_view value);

}  // namespace quorvale
