/*
 * Recovers a view whose web process ended. On each end, recover asks a RestartPolicy kept for that
 * view what to do: reload the shown route, load the stopped page with the route in its query, or
 * show the stopped page again after a pause timer. The load-changed handler clears the flag that
 * marks the stopped page as asked for once any page commits. A button press, or Return, keypad
 * Enter or space, during the pause cancels the timer and loads the route the stopped page names.
 * The state lives on the view and is freed with it, removing any pending timer.
 */
#include "shell/page_recovery.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "manifest/road/origin.h"
#include "shell/c_boundary.h"
#include "shell/page_restart.h"

namespace quorvale::shell {
namespace {

struct Recovery {
  explicit Recovery(WebKitWebView* shown_in) : view(shown_in) {}
  ~Recovery() {
    // Removing the timer here keeps on_pause_over from running on freed state once the view is
    // gone.
    if (pending_show != 0) g_source_remove(pending_show);
  }
  Recovery(const Recovery&) = delete;
  Recovery& operator=(const Recovery&) = delete;

  WebKitWebView* view;  // owns this state
  RestartPolicy policy;
  std::string stopped_url;        // the stopped page last asked for
  bool awaiting_stopped = false;  // asked for, and no other page has committed since
  unsigned pending_show = 0;      // the pause before the stopped page is shown again
};

// Any reason value the switch does not name falls through to the generic text.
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
  // With no history entry the result is empty, which recover treats as no route shown.
  const char* uri = item != nullptr ? webkit_back_forward_list_item_get_uri(item) : nullptr;
  return uri != nullptr ? uri : "";
}

void show_stopped_page(Recovery& recovery) {
  // Set before the load, so a process that ends before this load commits is counted as the stopped
  // page dying.
  recovery.awaiting_stopped = true;
  webkit_web_view_load_uri(recovery.view, recovery.stopped_url.c_str());
}

gboolean on_pause_over(gpointer data) {
  auto& recovery = *static_cast<Recovery*>(data);
  // Cleared first, since returning G_SOURCE_REMOVE ends this source; a stale id would make a later
  // g_source_remove act on a source that is gone.
  recovery.pending_show = 0;
  at_c_boundary(
      "the stopped page could not be shown again", nullptr, [&] { show_stopped_page(recovery); },
      [] {});
  return G_SOURCE_REMOVE;
}

// A press in the window while the stopped page waits to come back is taken as its "Reload",
// which the person may still see there: the route loads at once.
gboolean reload_during_pause(Recovery& recovery) {
  // With no pause pending, FALSE lets the press reach the page as usual.
  if (recovery.pending_show == 0) return FALSE;
  g_source_remove(recovery.pending_show);
  recovery.pending_show = 0;
  // The route named in the stopped page's query, or the origin's root when it names none, is
  // loaded instead of the stopped page.
  const std::string target = reload_target(recovery.stopped_url);
  std::fprintf(stderr, "a press while the stopped page was away: loading %s\n", target.c_str());
  webkit_web_view_load_uri(recovery.view, target.c_str());
  // TRUE stops the press here, so the page under it does not also receive it.
  return TRUE;
}

gboolean reload_at_c_boundary(gpointer data) {
  return at_c_boundary(
      "the route could not be loaded", nullptr,
      [&] { return reload_during_pause(*static_cast<Recovery*>(data)); }, [] { return FALSE; });
}

gboolean on_button_press(GtkWidget*, GdkEventButton*, gpointer data) {
  return reload_at_c_boundary(data);
}

gboolean on_key_press(GtkWidget*, GdkEventKey* event, gpointer data) {
  // Other keys return FALSE and pass on to the page untouched.
  const bool presses_reload = event->keyval == GDK_KEY_Return ||
                              event->keyval == GDK_KEY_KP_Enter || event->keyval == GDK_KEY_space;
  return presses_reload ? reload_at_c_boundary(data) : FALSE;
}

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  // Any commit, including the stopped page's own, ends the wait; after that, a later end is judged
  // from the shown address alone.
  if (event == WEBKIT_LOAD_COMMITTED) static_cast<Recovery*>(data)->awaiting_stopped = false;
}

void recover(WebKitWebView* view, WebKitWebProcessTerminationReason reason, Recovery& recovery) {
  const std::string shown = shown_uri(view);
  // The stopped page counts as dying when it was asked for and nothing has committed since, or
  // when it is the history's current entry; anything else is a route.
  const DyingPage page = recovery.awaiting_stopped || is_stopped_page(shown)
                             ? DyingPage::StoppedPage
                             : DyingPage::Route;
  const RestartDecision decision = recovery.policy.on_ended(RestartPolicy::Clock::now(), page);
  const char* why = reason_text(reason);
  switch (decision.action) {
    case RestartAction::ReloadRoute:
      std::fprintf(stderr, "the page's process ended (%s): loading %s again\n", why,
                   shown.empty() ? "the first page" : shown.c_str());
      // With no history entry there is nothing to reload, so the origin's root is loaded.
      if (shown.empty()) {
        webkit_web_view_load_uri(view, (std::string(kAppOrigin) + "/").c_str());
      } else {
        // After an end, a reload starts a new process on the history's current entry.
        webkit_web_view_reload(view);
      }
      return;
    case RestartAction::ShowStoppedPage:
      // The shown route goes into the query escaped: a shown "<origin>/notes?id=3" gives the
      // stopped page path with "?route=/notes%3Fid%3D3".
      recovery.stopped_url = stopped_page_url(shown);
      std::fprintf(stderr, "the page's process ended (%s) again within %lld s: showing %s\n", why,
                   static_cast<long long>(kRestartWindow.count()), recovery.stopped_url.c_str());
      show_stopped_page(recovery);
      return;
    case RestartAction::ShowStoppedPageAfterPause:
      // Refreshed from the shown entry when that is the stopped page; otherwise the address asked
      // for earlier is kept.
      if (is_stopped_page(shown)) recovery.stopped_url = shown;
      std::fprintf(
          stderr, "the page's process ended (%s) while showing %s: showing it again in %lld s\n",
          why, recovery.stopped_url.c_str(), static_cast<long long>(decision.pause.count()));
      // Any earlier timer is dropped, so at most one show is pending.
      if (recovery.pending_show != 0) g_source_remove(recovery.pending_show);
      recovery.pending_show =
          g_timeout_add(static_cast<unsigned>(std::chrono::milliseconds(decision.pause).count()),
                        on_pause_over, &recovery);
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
  auto* recovery = new Recovery(view);
  // The data key ties the state to the view: it is deleted when the view is finalized or the key
  // is set again.
  g_object_set_data_full(G_OBJECT(view), "quorvale-page-recovery", recovery,
                         [](gpointer data) { delete static_cast<Recovery*>(data); });
  // All four handlers share the one Recovery, which lives as long as the view that emits their
  // signals.
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), recovery);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_terminated), recovery);
  g_signal_connect(view, "button-press-event", G_CALLBACK(on_button_press), recovery);
  g_signal_connect(view, "key-press-event", G_CALLBACK(on_key_press), recovery);
}

}  // namespace quorvale::shell
