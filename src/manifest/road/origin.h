#pragma once
// The virtual origin the window loads its pages from; every request under it is answered from
// the embedded asset store.

#include <string_view>

namespace quorvale {

inline constexpr std::string_view kAssetScheme = "quorvale";
inline constexpr std::string_view kAssetHost = "localhost";
inline constexpr std::string_view kAppOrigin = "quorvale://localhost";

}  // namespace quorvale
