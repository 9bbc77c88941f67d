#include "shell/app_address.h"

#include <algorithm>

#include "manifest/road/origin.h"

namespace quorvale::shell {

std::optional<AppAddress> app_address(std::string_view uri) {
  if (!uri.starts_with(kAppOrigin)) return std::nullopt;
  const std::string_view after = uri.substr(kAppOrigin.size());
  // The origin ends where the path, query or fragment begins, or with the address.
  if (!after.empty() && after.front() != '/' && after.front() != '?' && after.front() != '#') {
    return std::nullopt;
  }
  const std::size_t rest = std::min(after.find_first_of("?#"), after.size());
  return AppAddress{after.substr(0, rest), after.substr(rest)};
}

}  // namespace quorvale::shell
