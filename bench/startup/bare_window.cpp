// The baseline of the start-up benchmark: the least a WebKitGTK program does to show a page
// through a custom scheme — one window, one view, a one-line page answered from memory. Built
// with BARE_WITH_STORE it answers from the application's store instead, so the application's
// own cost can be told apart from the weight of its home page.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstring>
#include <string>

#ifdef BARE_WITH_STORE
#include "manifest/road/asset_road.h"
#include "manifest/road/origin.h"
#endif

namespace {

#ifdef BARE_WITH_STORE
constexpr char kScheme[] = "quorvale";
constexpr char kFirstUrl[] = "quorvale://localhost/";

void answer(WebKitURISchemeRequest* request, gpointer) {
  static const quorvale::EmbeddedAssetStore store(quorvale::embedded_asset_table());
  const quorvale::AssetResponse response = quorvale::handle_asset_request(
      store, {"GET", webkit_uri_scheme_request_get_uri(request), {}, {}}, quorvale::kAppOrigin);
  std::string type = "text/html";
  for (const auto& [name, value] : response.headers) {
    if (name == "Content-Type") type = value;
  }
  GBytes* bytes = g_bytes_new(response.body.data(), response.body.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);
  webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(response.body.size()),
                                   type.c_str());
  g_object_unref(stream);
}
#else
constexpr char kScheme[] = "bench";
constexpr char kFirstUrl[] = "bench://localhost/";
constexpr char kPage[] = "<!DOCTYPE html><title>bare</title><p>bare window</p>";

void answer(WebKitURISchemeRequest* request, gpointer) {
  GInputStream* stream = g_memory_input_stream_new_from_data(kPage, std::strlen(kPage), nullptr);
  webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(std::strlen(kPage)),
                                   "text/html");
  g_object_unref(stream);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  // Its own profile folder, as the application has.
  const std::string base = std::string(g_get_user_data_dir()) + "/quorvale-bench-bare";
  WebKitWebsiteDataManager* manager =
      webkit_website_data_manager_new("base-data-directory", base.c_str(), "base-cache-directory",
                                      (base + "/cache").c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
  webkit_web_context_register_uri_scheme(context, kScheme, answer, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kScheme);

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 800, 600);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  GtkWidget* view = webkit_web_view_new_with_context(context);
#ifdef BARE_WITH_STORE
  // Drawn as the application draws.
  webkit_settings_set_hardware_acceleration_policy(
      webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view)),
      WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
#endif
  gtk_container_add(GTK_CONTAINER(window), view);
  gtk_widget_show_all(window);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), kFirstUrl);
  gtk_main();
  g_object_unref(context);
  g_object_unref(manager);
  return 0;
}
