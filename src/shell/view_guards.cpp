#include "shell/view_guards.h"

#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/c_boundary.h"
#include "shell/download_names.h"
#include "shell/menu_release.h"

namespace quorvale::shell {
namespace {

bool is_zoom_key(guint keyval) {
  switch (keyval) {
    case GDK_KEY_plus:
    case GDK_KEY_equal:
    case GDK_KEY_minus:
    case GDK_KEY_underscore:
    case GDK_KEY_0:
    case GDK_KEY_KP_Add:
    case GDK_KEY_KP_Subtract:
    case GDK_KEY_KP_0:
    case GDK_KEY_KP_Insert:
      return true;
    default:
      return false;
  }
}

gboolean on_key_press(GtkWidget*, GdkEventKey* event, gpointer) {
  return (event->state & GDK_CONTROL_MASK) != 0 && is_zoom_key(event->keyval);
}

// GTK names Shift+Tab ISO_Left_Tab, which the engine gives pages as the key "Unidentified", so
// no page would see a Tab going backwards. The view's own handler runs after this one on the same
// event and reads it as Tab with Shift, which also keeps the engine's backward focus move.
gboolean name_backward_tab(GtkWidget*, GdkEventKey* event, gpointer) {
  if (event->keyval == GDK_KEY_ISO_Left_Tab) {
    event->keyval = GDK_KEY_Tab;
    event->state |= GDK_SHIFT_MASK;
  }
  return FALSE;
}

gboolean on_scroll(GtkWidget*, GdkEventScroll* event, gpointer) {
  return (event->state & GDK_CONTROL_MASK) != 0;
}

// Touchpad pinches never reach the view; on a touch screen only the first finger does, so the
// view's two-finger zoom gesture never starts.
gboolean on_event(GtkWidget*, GdkEvent* event, gpointer user_data) {
  auto** first_touch = reinterpret_cast<GdkEventSequence**>(user_data);
  switch (event->type) {
    case GDK_TOUCHPAD_PINCH:
      return TRUE;
    case GDK_TOUCH_BEGIN:
      if (*first_touch == nullptr) *first_touch = event->touch.sequence;
      return event->touch.sequence != *first_touch;
    case GDK_TOUCH_UPDATE:
      return event->touch.sequence != *first_touch;
    case GDK_TOUCH_END:
    case GDK_TOUCH_CANCEL: {
      const bool other = event->touch.sequence != *first_touch;
      if (!other) *first_touch = nullptr;
      return other;
    }
    default:
      return FALSE;
  }
}

// A drag from another program (files above all) has no source widget in this process.
gboolean on_drag_motion(GtkWidget*, GdkDragContext* context, gint, gint, guint time, gpointer) {
  if (gtk_drag_get_source_widget(context) != nullptr) return FALSE;
  gdk_drag_status(context, static_cast<GdkDragAction>(0), time);
  return TRUE;
}

gboolean on_drag_drop(GtkWidget*, GdkDragContext* context, gint, gint, guint time, gpointer) {
  if (gtk_drag_get_source_widget(context) != nullptr) return FALSE;
  gtk_drag_finish(context, FALSE, FALSE, time);
  return TRUE;
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type, gpointer user_data) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const char* scheme = uri != nullptr ? g_uri_peek_scheme(uri) : nullptr;
  if (scheme == nullptr) return FALSE;
  const std::string_view name(scheme);
  if (name == "file") {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (name == "mailto") {
    // The desktop's mail handler takes it; the page stays where it is.
    // No mail program: nothing happens, as with any unhandled link.
    g_autoptr(GError) error = nullptr;
    gtk_show_uri_on_window(static_cast<GtkWindow*>(user_data), uri, GDK_CURRENT_TIME, &error);
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  return FALSE;
}

// The download folder, else the home folder, also when the download folder cannot be written.
std::vector<std::string> download_folders() {
  std::vector<std::string> folders;
  if (const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD)) {
    g_mkdir_with_parents(folder, 0755);
    folders.emplace_back(folder);
  }
  folders.emplace_back(g_get_home_dir());
  return folders;
}

DownloadReservations& download_reservations() {
  static DownloadReservations reservations;
  return reservations;
}

// "finished" follows a failure too.
void on_download_finished(WebKitDownload*, gpointer path) {
  download_reservations().release(*static_cast<const std::string*>(path));
}

// The reserved file, or whatever of the download reached it, is no download: it goes, and the
// reason is told, since the page itself never learns of it.
void on_download_failed(WebKitDownload*, GError* error, gpointer data) {
  const auto& path = *static_cast<const std::string*>(data);
  g_remove(path.c_str());
  std::fprintf(stderr, "the download %s failed: %s\n", path.c_str(),
               error != nullptr ? error->message : "unknown reason");
  std::fflush(stderr);
}

gboolean place_download(WebKitDownload* download, const char* suggested) {
  const auto path = download_reservations().reserve(download_folders(), suggested);
  if (!path) {
    webkit_download_cancel(download);
    return TRUE;
  }
  // The reserved empty file is ours; the engine may replace it. Both handlers share the path,
  // which goes with the last of them.
  auto* shared = new std::string(*path);
  g_signal_connect(download, "failed", G_CALLBACK(on_download_failed), shared);
  g_signal_connect_data(
      download, "finished", G_CALLBACK(on_download_finished), shared,
      [](gpointer data, GClosure*) { delete static_cast<std::string*>(data); },
      static_cast<GConnectFlags>(0));
  webkit_download_set_allow_overwrite(download, TRUE);
  webkit_download_set_destination(download, path->c_str());
  return TRUE;
}

gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer) {
  return at_c_boundary(
      "a download was refused", suggested,
      [&] { return place_download(download, suggested != nullptr ? suggested : ""); },
      [&] {
        webkit_download_cancel(download);
        return TRUE;
      });
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
}

}  // namespace

void install_view_guards(WebKitWebView* view, GtkWindow* window, const GuardOptions& options) {
  g_signal_connect(view, "key-press-event", G_CALLBACK(name_backward_tab), nullptr);
  g_signal_connect(view, "key-release-event", G_CALLBACK(name_backward_tab), nullptr);
  install_menu_release(view);
  if (options.block_zoom) {
    auto* first_touch = new GdkEventSequence*(nullptr);
    g_signal_connect(view, "key-press-event", G_CALLBACK(on_key_press), nullptr);
    g_signal_connect(view, "scroll-event", G_CALLBACK(on_scroll), nullptr);
    g_signal_connect_data(
        view, "event", G_CALLBACK(on_event), first_touch,
        [](gpointer data, GClosure*) { delete static_cast<GdkEventSequence**>(data); },
        static_cast<GConnectFlags>(0));
  }
  if (options.intercept_drops) {
    g_signal_connect(view, "drag-motion", G_CALLBACK(on_drag_motion), nullptr);
    g_signal_connect(view, "drag-drop", G_CALLBACK(on_drag_drop), nullptr);
  }
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), window);
}

void install_download_placement(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
}

}  // namespace quorvale::shell
