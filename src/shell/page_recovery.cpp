#include "shell/page_recovery.h"

#include <webkit2/webkit2.h>

#include <cstdio>
#include <string>

#include "manifest/road/origin.h"
#include "shell/c_boundary.h"
#include "shell/page_restart.h"

namespace quorvale::shell {
namespace {

struct Recovery {
  RestartPolicy policy;
  std::string stopped_url;        // the stopped page last asked for
  bool awaiting_stopped = false;  // asked for, and no other page has committed since
};

const char* reason_text(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED:
      return "it crashed";
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      return "it went over its memory limit";
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
      return "it was ended on request";
  }
  return "for an unknown reason";
}

// The history's current entry: the page the window showed, with its client-side route, and
// never one whose load had only begun.
std::string shown_uri(WebKitWebView* view) {
  WebKitBackForwardListItem* item =
      webkit_back_forward_list_get_current_item(webkit_web_view_get_back_forward_list(view));
  const char* uri = item != nullptr ? webkit_back_forward_list_item_get_uri(item) : nullptr;
  return uri != nullptr ? uri : "";
}

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  if (event == WEBKIT_LOAD_COMMITTED) static_cast<Recovery*>(data)->awaiting_stopped = false;
}

void recover(WebKitWebView* view, WebKitWebProcessTerminationReason reason, Recovery& recovery) {
  const std::string shown = shown_uri(view);
  const DyingPage page = recovery.awaiting_stopped || is_stopped_page(shown)
                             ? DyingPage::StoppedPage
                             : DyingPage::Route;
  const RestartAction action = recovery.policy.on_ended(RestartPolicy::Clock::now(), page);
  const char* why = reason_text(reason);
  switch (action) {
    case RestartAction::ReloadRoute:
      std::fprintf(stderr, "the page's process ended (%s): loading %s again\n", why,
                   shown.empty() ? "the first page" : shown.c_str());
      if (shown.empty()) {
        webkit_web_view_load_uri(view, (std::string(kAppOrigin) + "/").c_str());
      } else {
        // After an end, a reload starts a new process on the history's current entry.
        webkit_web_view_reload(view);
      }
      return;
    case RestartAction::ShowStoppedPage:
      if (page == DyingPage::Route) {
        recovery.stopped_url = stopped_page_url(shown);
        std::fprintf(stderr, "the page's process ended (%s) again within %lld s: showing %s\n", why,
                     static_cast<long long>(kRestartWindow.count()), recovery.stopped_url.c_str());
      } else {
        if (is_stopped_page(shown)) recovery.stopped_url = shown;
        std::fprintf(stderr, "the page's process ended (%s): showing %s again\n", why,
                     recovery.stopped_url.c_str());
      }
      recovery.awaiting_stopped = true;
      webkit_web_view_load_uri(view, recovery.stopped_url.c_str());
      return;
    case RestartAction::GiveUp:
      std::fprintf(stderr, "the page's process ended (%s) while showing %s: not loading it again\n",
                   why, recovery.stopped_url.c_str());
      return;
  }
}

void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data) {
  at_c_boundary(
      "the ended page could not be shown again", nullptr,
      [&] { recover(view, reason, *static_cast<Recovery*>(data)); }, [] {});
}

}  // namespace

void install_page_recovery(WebKitWebView* view) {
  auto* recovery = new Recovery;
  g_object_set_data_full(G_OBJECT(view), "quorvale-page-recovery", recovery,
                         [](gpointer data) { delete static_cast<Recovery*>(data); });
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), recovery);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_terminated), recovery);
}

}  // namespace quorvale::shell
