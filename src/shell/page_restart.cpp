#include "shell/page_restart.h"

#include <glib.h>

#include "manifest/road/origin.h"
#include "shell/app_address.h"

namespace quorvale::shell {
namespace {

// The route part of an address of the application's origin, always starting with "/".
std::string route_of(std::string_view uri) {
  const std::optional<AppAddress> address = app_address(uri);
  if (!address) return "/";
  return (address->path.empty() ? std::string("/") : std::string(address->path)) +
         std::string(address->rest);
}

// Keeps letters, digits, "-._~" and "/"; everything else, "?&#+%" above all, becomes %XX.
std::string query_value(std::string_view text) {
  const std::string raw(text);
  g_autofree char* escaped = g_uri_escape_string(raw.c_str(), "/", FALSE);
  return escaped;
}

}  // namespace

RestartAction RestartPolicy::on_ended(Clock::time_point now, DyingPage page) {
  const bool again_soon = last_end_.has_value() && now - *last_end_ < kRestartWindow;
  last_end_ = now;
  if (page == DyingPage::StoppedPage) return RestartAction::ShowStoppedPageAfterPause;
  return again_soon ? RestartAction::ShowStoppedPage : RestartAction::ReloadRoute;
}

bool is_stopped_page(std::string_view uri) {
  const std::optional<AppAddress> address = app_address(uri);
  return address && address->path == kStoppedPagePath;
}

std::string stopped_page_url(std::string_view shown_uri) {
  return std::string(kAppOrigin) + std::string(kStoppedPagePath) +
         "?route=" + query_value(route_of(shown_uri));
}

}  // namespace quorvale::shell
