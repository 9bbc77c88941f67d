#pragma once
// What the web view hands over must form a well-formed request before the road sees it; a part
// that does not is answered with 400 by the bridge.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "manifest/result.h"
#include "manifest/road/asset_request.h"

namespace quorvale::shell {

// Methods and header names: one or more token characters.
bool is_http_token(std::string_view text);

// Header values: no control byte other than tab.
bool is_acceptable_header_value(std::string_view text);

// Addresses: non-empty, visible ASCII only (the web view percent-escapes everything else).
bool is_acceptable_uri(std::string_view text);

Result<AssetRequest> make_asset_request(std::string method, std::string uri, HeaderList headers,
                                        std::vector<std::uint8_t> body);

}  // namespace quorvale::shell
