/*
 * Provides the table of manifest keys for a window definition and the factory for the
 * application's single main window.
 */
#include "manifest/window_config.h"

#include <array>

namespace quorvale {

std::span<const WindowConfigKey> window_config_keys() {
  // An initializer list shorter than 47 would compile and fill the rest with empty keys, so the
  // count must change with the list. A new key goes in the same position as its member in
  // WindowConfig.
  static constexpr std::array<WindowConfigKey, 47> kKeys{{
      {"label", ""},
      {"create", ""},
      {"url", ""},
      {"userAgent", "user-agent"},
      {"dragDropEnabled", "drag-drop-enabled"},
      {"center", ""},
      {"x", ""},
      {"y", ""},
      {"width", ""},
      {"height", ""},
      {"minWidth", "min-width"},
      {"minHeight", "min-height"},
      {"maxWidth", "max-width"},
      {"maxHeight", "max-height"},
      {"resizable", ""},
      {"maximizable", ""},
      {"minimizable", ""},
      {"closable", ""},
      {"title", ""},
      {"fullscreen", ""},
      {"focus", ""},
      {"transparent", ""},
      {"maximized", ""},
      {"visible", ""},
      {"decorations", ""},
      {"alwaysOnBottom", "always-on-bottom"},
      {"alwaysOnTop", "always-on-top"},
      {"visibleOnAllWorkspaces", "visible-on-all-workspaces"},
      {"contentProtected", "content-protected"},
      {"skipTaskbar", "skip-taskbar"},
      {"windowClassname", ""},
      {"theme", ""},
      {"titleBarStyle", "title-bar-style"},
      {"hiddenTitle", "hidden-title"},
      {"acceptFirstMouse", "accept-first-mouse"},
      {"tabbingIdentifier", "tabbing-identifier"},
      {"additionalBrowserArgs", "additional-browser-args"},
      {"shadow", ""},
      {"windowEffects", "window-effects"},
      {"incognito", ""},
      {"parent", ""},
      {"proxyUrl", "proxy-url"},
      {"zoomHotkeysEnabled", "zoom-hotkeys-enabled"},
      {"browserExtensionsEnabled", "browser-extensions-enabled"},
      {"useHttpsScheme", "use-https-scheme"},
      {"devtools", ""},
      {"backgroundColor", "background-color"},
  }};
  // The array is static, so the returned span stays valid for the whole program.
  return kKeys;
}

// Sets the label, url, title and the 800 by 600 size explicitly; every other member keeps
// WindowConfig's defaults.
WindowConfig main_window_config(std::string_view title) {
  WindowConfig config;
  config.label = "main";
  config.url = WebviewUrl{WebviewUrl::Kind::App, "index.html"};
  config.title = std::string(title);
  config.width = 800.0;
  config.height = 600.0;
  return config;
}

}  // namespace quorvale
