#include "shell/menu_release.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace quorvale::shell {
namespace {

// The press that opened the menu now up, if a button opened it; null otherwise.
using OpeningPress = GdkEvent*;

bool is_press(const GdkEvent* event) {
  return event != nullptr && (event->type == GDK_BUTTON_PRESS || event->type == GDK_2BUTTON_PRESS ||
                              event->type == GDK_3BUTTON_PRESS);
}

GdkModifierType button_mask(guint button) {
  return static_cast<GdkModifierType>(button >= 1 && button <= 5 ? GDK_BUTTON1_MASK << (button - 1)
                                                                 : 0);
}

gboolean on_context_menu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*,
                         gpointer data) {
  auto& press = *static_cast<OpeningPress*>(data);
  g_clear_pointer(&press, gdk_event_free);
  GdkEvent* event = webkit_context_menu_get_event(menu);
  if (is_press(event)) press = gdk_event_copy(event);
  return FALSE;
}

// A button still held when the menu goes sends its own release to the view.
bool still_held(const GdkEventButton& press) {
  if (press.device == nullptr) return false;
  GdkModifierType state = static_cast<GdkModifierType>(0);
  gdk_window_get_device_position(press.window, press.device, nullptr, nullptr, &state);
  return (state & button_mask(press.button)) != 0;
}

void on_context_menu_dismissed(WebKitWebView* view, gpointer data) {
  auto& press = *static_cast<OpeningPress*>(data);
  if (press == nullptr) return;
  g_autoptr(GdkEvent) release = press;
  press = nullptr;
  GdkEventButton& button = release->button;
  if (button.window == nullptr || still_held(button)) return;
  release->type = GDK_BUTTON_RELEASE;
  // A release carries the state from before it, with its own button down.
  button.state = static_cast<GdkModifierType>(button.state | button_mask(button.button));
  if (const guint32 now = gtk_get_current_event_time(); now != GDK_CURRENT_TIME) button.time = now;
  gtk_widget_event(GTK_WIDGET(view), release);
}

}  // namespace

void install_menu_release(WebKitWebView* view) {
  auto* press = new OpeningPress(nullptr);
  g_signal_connect(view, "context-menu", G_CALLBACK(on_context_menu), press);
  g_signal_connect_data(
      view, "context-menu-dismissed", G_CALLBACK(on_context_menu_dismissed), press,
      [](gpointer data, GClosure*) {
        auto* held = static_cast<OpeningPress*>(data);
        g_clear_pointer(held, gdk_event_free);
        delete held;
      },
      static_cast<GConnectFlags>(0));
}

}  // namespace quorvale::shell
