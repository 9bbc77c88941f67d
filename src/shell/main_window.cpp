/*
 * Builds the application's main window: it checks and wraps the compiled-in icon, sets the window
 * up from its definition, then makes the web view with its own content manager, settings and
 * autoplay policy. The page channel's state is created before the view, and its view pointer is
 * filled in afterwards, since the channel judges each call by the view's current address. Guards,
 * crash recovery and the close handler are attached before the window is shown. Loading the first
 * page is left to a separate call to navigate.
 */
#include "shell/main_window.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "manifest/road/origin.h"
#include "shell/page_recovery.h"
#include "shell/view_guards.h"

namespace quorvale::shell {
namespace {

Result<GdkPixbuf*> icon_pixbuf(const RgbaImage& icon) {
  // Four bytes per pixel: a 2x3 icon needs 24 bytes. Any other count, or a zero side, is refused,
  // so the pixbuf never reads more than the vector holds.
  const std::size_t expected = std::size_t{icon.width} * icon.height * 4;
  if (icon.width == 0 || icon.height == 0 || icon.pixels.size() != expected) {
    return Error{"the default window icon is not " + std::to_string(icon.width) + "x" +
                 std::to_string(icon.height) + " RGBA pixels"};
  }
  // Refers to the compiled-in pixels in place; they live as long as the process.
  return gdk_pixbuf_new_from_data(icon.pixels.data(), GDK_COLORSPACE_RGB, TRUE, 8,
                                  static_cast<int>(icon.width), static_cast<int>(icon.height),
                                  static_cast<int>(icon.width * 4), nullptr, nullptr);
}

WebKitSettings* view_settings(const WindowConfig& config) {
  WebKitSettings* settings = webkit_settings_new();
  // Developer tools stay off unless the definition turns them on.
  webkit_settings_set_enable_developer_extras(settings, config.devtools.value_or(false));
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  // Pages of text and tables gain little from the GPU compositor, and where GL is drawn in
  // software it costs: the frame after the prerendered one comes some 350 ms late, and the
  // process tree holds about 120 MiB more.
  webkit_settings_set_hardware_acceleration_policy(settings,
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  if (config.user_agent) webkit_settings_set_user_agent(settings, config.user_agent->c_str());
  return settings;
}

// Destroying the window also fires its destroy handler, the one create_main_window connects to
// on_destroy; TRUE stops further handling of the close signal.
gboolean on_view_close(WebKitWebView*, gpointer window) {
  gtk_widget_destroy(GTK_WIDGET(window));
  return TRUE;
}

}  // namespace

Result<std::string> first_url(const WebviewUrl& url) {
  if (url.kind == WebviewUrl::Kind::External) {
    if (g_str_has_prefix(url.value.c_str(), "data:")) {
      return Error{"a data: address cannot open a window"};
    }
    return url.value;
  }
  std::string origin(kAppOrigin);
  // The entry page maps to the bare origin with a trailing slash rather than to origin/index.html.
  if (url.value == "index.html") return origin + "/";
  // Leading slashes are dropped, so "/a/b.html" and "a/b.html" both give the origin followed by
  // "/a/b.html".
  std::string_view path = url.value;
  while (path.starts_with('/')) path.remove_prefix(1);
  return origin + "/" + std::string(path);
}

Result<WindowParts> create_main_window(const WindowInputs& inputs, void (*on_destroy)(void*),
                                       void* data) {
  const WindowConfig& config = *inputs.config;
  Result<GdkPixbuf*> made_icon = icon_pixbuf(inputs.icon);
  if (!made_icon.ok()) return made_icon.error();
  // g_autoptr drops this reference at return; gtk_window_set_icon takes its own.
  g_autoptr(GdkPixbuf) icon = made_icon.value();

  WindowParts parts;
  parts.window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  GtkWindow* window = parts.window;
  gtk_window_set_title(window, config.title.c_str());
  // Logical pixels: GTK applies the monitor's whole scale factor itself.
  gtk_window_set_default_size(window, static_cast<int>(config.width),
                              static_cast<int>(config.height));
  gtk_window_set_resizable(window, config.resizable);
  gtk_window_set_decorated(window, config.decorations);
  gtk_window_set_icon(window, icon);
  if (config.center) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  // Swapped, so on_destroy receives data as its first argument instead of the window.
  g_signal_connect_swapped(window, "destroy", G_CALLBACK(on_destroy), data);

  g_autoptr(WebKitUserContentManager) content = webkit_user_content_manager_new();
  // Heap-allocated so its address stays fixed when WindowParts is moved; the handler that
  // install_page_channel connects keeps that address.
  parts.channel = std::make_unique<ChannelState>(
      ChannelState{inputs.authority, config.label, inputs.invoke_key, nullptr, inputs.storage});
  install_page_channel(content, *parts.channel);

  g_autoptr(WebKitSettings) settings = view_settings(config);
  g_autoptr(WebKitWebsitePolicies) policies =
      webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr);
  // The view takes its own references to the content manager, settings and policies, so the
  // g_autoptr locals can drop theirs at return.
  parts.view = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", inputs.context, "user-content-manager",
                   content, "settings", settings, "website-policies", policies,
                   "is-controlled-by-automation", inputs.automation ? TRUE : FALSE, nullptr));
  // The channel reads the caller's address from this view, so the pointer is set here, before any
  // navigate.
  parts.channel->view = parts.view;

  // Zoom keys are blocked when the definition disables them, and drops are intercepted only when
  // drag-and-drop is enabled.
  install_view_guards(parts.view, window,
                      GuardOptions{.block_zoom = !config.zoom_hotkeys_enabled,
                                   .intercept_drops = config.drag_drop_enabled});
  install_page_recovery(parts.view);
  // The page's own request to close its window is honoured like the close button.
  g_signal_connect(parts.view, "close", G_CALLBACK(on_view_close), window);

  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(parts.view));
  if (config.visible) gtk_widget_show_all(GTK_WIDGET(window));
  // Presenting raises the window; focus then goes to the view, so key presses reach the page at
  // once.
  if (config.focus) {
    gtk_window_present(window);
    gtk_widget_grab_focus(GTK_WIDGET(parts.view));
  }
  return parts;
}

void navigate(const WindowParts& parts, const std::string& url) {
  // Loads the address as given; first_url is what turns a definition into such an address.
  webkit_web_view_load_uri(parts.view, url.c_str());
}

}  // namespace quorvale::shell
