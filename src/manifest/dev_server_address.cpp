/*
 * Checks the development server address by parsing it with GLib's GUri and returns the text GLib
 * writes back from the parsed value, or an error naming the input and GLib's reason.
 */
#include "manifest/dev_server_address.h"

#include <glib.h>

#include <memory>

namespace quorvale {

Result<std::string> check_dev_server_address(std::string_view text) {
  const std::string owned(text);  // GUri wants a terminated string
  Error failure{"development server address \"" + owned + "\" is not an absolute web address"};
  // An embedded NUL would cut the C string short, so GLib would see only the part before it.
  if (owned.find('\0') != std::string::npos) {
    failure.message += ": it contains a NUL character";
    return failure;
  }
  GError* error = nullptr;
  // Both GLib results are held by unique_ptr so they are freed on every return path.
  std::unique_ptr<GUri, decltype(&g_uri_unref)> uri(
      g_uri_parse(owned.c_str(), G_URI_FLAGS_NONE, &error), &g_uri_unref);
  if (!uri) {
    failure.message += ": ";
    failure.message += error != nullptr ? error->message : "unknown error";
    g_clear_error(&error);
    return failure;
  }
  std::unique_ptr<char, decltype(&g_free)> written(g_uri_to_string(uri.get()), &g_free);
  return std::string(written.get());
}

}  // namespace quorvale
