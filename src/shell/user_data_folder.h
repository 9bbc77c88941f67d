#pragma once
// The web view's profile, local storage included, lives in the user's data folder joined with
// the application identifier.

#include <string>
#include <string_view>

#include "manifest/result.h"

namespace quorvale::shell {

// The folder's path, created with any missing parents (mode 0700) when it does not exist.
Result<std::string> prepare_user_data_folder(std::string_view identifier);

}  // namespace quorvale::shell
