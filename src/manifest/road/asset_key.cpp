/*
 * Normalises a request name into a store key: "a\./b/" gives "/a", skips ".", adds "/b" and
 * ignores the empty tail, ending as "/a/b".
 */
#include "manifest/road/asset_key.h"

namespace quorvale {

std::string make_asset_key(std::string_view name) {
  std::string key;
  key.reserve(name.size() + 1);
  std::size_t start = 0;
  // The "<=" lets the segment after the last separator be processed, and makes an empty name run
  // once.
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view segment = name.substr(start, end - start);
    if (!segment.empty() && segment != ".") {
      key += '/';
      key += segment;
    }
    start = end + 1;
  }
  if (key.empty()) key.push_back('/');
  return key;
}

}  // namespace quorvale
