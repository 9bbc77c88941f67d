#include "shell/page_restart.h"

#include <glib.h>

#include <algorithm>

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

RestartDecision RestartPolicy::on_ended(Clock::time_point now, DyingPage page) {
  if (last_shown_ && now - *last_shown_ >= kQuietSpell) next_pause_ = kFirstStoppedPagePause;
  const bool again_soon = last_end_.has_value() && now - *last_end_ < kRestartWindow;
  last_end_ = now;
  if (page == DyingPage::StoppedPage) {
    const std::chrono::seconds pause = next_pause_;
    next_pause_ = std::min(pause * 2, kLongestStoppedPagePause);
    last_shown_ = now + pause;
    return {RestartAction::ShowStoppedPageAfterPause, pause};
  }
  last_shown_ = now;
  return {again_soon ? RestartAction::ShowStoppedPage : RestartAction::ReloadRoute};
}

bool is_stopped_page(std::string_view uri) {
  const std::optional<AppAddress> address = app_address(uri);
  return address && address->path == kStoppedPagePath;
}

std::string stopped_page_url(std::string_view shown_uri) {
  return std::string(kAppOrigin) + std::string(kStoppedPagePath) +
         "?route=" + query_value(route_of(shown_uri));
}

std::string reload_target(std::string_view stopped_uri) {
  const std::string home = std::string(kAppOrigin) + "/";
  const std::optional<AppAddress> address = app_address(stopped_uri);
  if (!address) return home;
  // The query alone, without the "?" or a fragment; its first "route" counts, "+" as a space.
  std::string_view query = address->rest.substr(0, address->rest.find('#'));
  if (query.starts_with('?')) query.remove_prefix(1);
  while (!query.empty()) {
    const std::size_t end = std::min(query.find('&'), query.size());
    std::string_view pair = query.substr(0, end);
    query.remove_prefix(std::min(end + 1, query.size()));
    if (!pair.starts_with("route=")) continue;
    std::string value(pair.substr(6));
    std::replace(value.begin(), value.end(), '+', ' ');
    g_autofree char* route = g_uri_unescape_string(value.c_str(), nullptr);
    // A path of this origin only: "//" would name another host.
    if (route == nullptr || route[0] != '/' || route[1] == '/') return home;
    return std::string(kAppOrigin) + route;
  }
  return home;
}

}  // namespace quorvale::shell
