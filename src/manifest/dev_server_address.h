#pragma once
// The development server address is carried for development builds only; it must still be an
// absolute web address, so a bad value is caught when the context is built.

#include <string>
#include <string_view>

#include "manifest/result.h"

namespace quorvale {

// Returns the address as GLib writes it back, or an error naming the text and GLib's reason.
Result<std::string> check_dev_server_address(std::string_view text);

}  // namespace quorvale
