#pragma once
// Turning a request name into a store key.

#include <string>
#include <string_view>

namespace quorvale {

// Splits at "/" and "\", drops empty and "." segments, keeps ".." (so it never matches a key),
// and joins the rest with "/" after a leading "/".
[[nodiscard]] std::string make_asset_key(std::string_view name);

}  // namespace quorvale
