#pragma once
// Whether a page-to-host call comes from the application's own pages.

#include <string_view>

#include "manifest/permission_authority.h"

namespace quorvale::shell {

// Local when the page's address lies in the application's own origin, scheme and host exactly
// (no other port, no longer host name).
CallOrigin origin_of_page(std::string_view page_uri);

}  // namespace quorvale::shell
