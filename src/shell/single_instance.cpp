#include "shell/single_instance.h"

#include <gtk/gtk.h>

#include <cstdio>

namespace quorvale::shell {
namespace {

// A later launch was started: the user wants to see the window already open.
void on_activate(GApplication*, gpointer) {
  g_autoptr(GList) windows = gtk_window_list_toplevels();
  for (GList* item = windows; item != nullptr; item = item->next) {
    GtkWindow* window = GTK_WINDOW(item->data);
    if (gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL &&
        gtk_widget_get_visible(GTK_WIDGET(window))) {
      gtk_window_present(window);
    }
  }
}

}  // namespace

SingleInstance::SingleInstance(const std::string& identifier, bool unique) {
  if (!g_application_id_is_valid(identifier.c_str())) return;
  application_.reset(g_application_new(
      identifier.c_str(), unique ? G_APPLICATION_DEFAULT_FLAGS : G_APPLICATION_NON_UNIQUE));
  GApplication* application = application_.get();
  g_signal_connect(application, "activate", G_CALLBACK(on_activate), nullptr);
  g_autoptr(GError) error = nullptr;
  // A registration that fails leaves this process the first, as a missing session bus does.
  if (!g_application_register(application, nullptr, &error)) {
    std::fprintf(stderr, "could not register %s as the running copy: %s\n", identifier.c_str(),
                 error->message);
    return;
  }
  secondary_ = g_application_get_is_remote(application);
}

void SingleInstance::activate_primary() {
  g_application_activate(application_.get());
  // The request is queued on the bus connection; the process may end right after this.
  if (GDBusConnection* bus = g_application_get_dbus_connection(application_.get())) {
    g_dbus_connection_flush_sync(bus, nullptr, nullptr);
  }
}

}  // namespace quorvale::shell
