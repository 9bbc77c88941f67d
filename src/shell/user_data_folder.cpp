/*
 * Joins the user's data folder with the identifier and returns that path, creating it with mode
 * 0700 unless it is already a directory. An unknown base or a failed creation gives an error with
 * the reason.
 */
#include "shell/user_data_folder.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <cerrno>
#include <cstring>

namespace quorvale::shell {

Result<std::string> prepare_user_data_folder(std::string_view identifier) {
  const char* base = g_get_user_data_dir();
  if (base == nullptr || *base == '\0') return Error{"the user's data folder is unknown"};
  const std::string name(identifier);
  g_autofree char* joined = g_build_filename(base, name.c_str(), nullptr);
  std::string folder = joined;

  if (g_file_test(folder.c_str(), G_FILE_TEST_IS_DIR)) return folder;
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) {
    // errno is saved at once, before the string building below can change it.
    const int error = errno;
    return Error{"cannot create the folder " + folder + ": " + std::strerror(error)};
  }
  return folder;
}

}  // namespace quorvale::shell
