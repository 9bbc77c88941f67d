#pragma once
// The application's own addresses, told from every other and split in one place.

#include <optional>
#include <string_view>

namespace quorvale::shell {

// What follows the origin in an address of the application's own origin.
struct AppAddress {
  std::string_view path;  // empty when the address has none, else from its "/"
  std::string_view rest;  // the query and fragment, from the first "?" or "#"; may be empty
};

// The parts of `uri` when it lies in the application's origin, scheme and host exactly (no
// other port, no longer host name); nothing for any other address.
[[nodiscard]] std::optional<AppAddress> app_address(std::string_view uri);

}  // namespace quorvale::shell
