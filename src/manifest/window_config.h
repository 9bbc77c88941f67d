#pragma once
// The definition of one window, one member per key that the shell's reader of window
// definitions accepts, in that reader's order. The defaults are the reader's defaults.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvale {

// Where the web view points: a page of the application's own origin or an outside address.
struct WebviewUrl {
  enum class Kind { App, External } kind = Kind::App;
  std::string value = "index.html";

  bool operator==(const WebviewUrl&) const = default;
};

enum class WindowTheme { Light, Dark };
enum class TitleBarStyle { Visible, Transparent, Overlay };

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;

  bool operator==(const Color&) const = default;
};

struct WindowEffectsConfig {
  std::vector<std::string> effects;
  std::optional<double> radius;
  std::optional<Color> color;

  bool operator==(const WindowEffectsConfig&) const = default;
};

struct WindowConfig {
  std::string label;
  bool create = true;
  WebviewUrl url;
  std::optional<std::string> user_agent;
  bool drag_drop_enabled = true;
  bool center = false;
  std::optional<double> x;
  std::optional<double> y;
  double width = 800.0;
  double height = 600.0;
  std::optional<double> min_width;
  std::optional<double> min_height;
  std::optional<double> max_width;
  std::optional<double> max_height;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  std::string title;
  bool fullscreen = false;
  bool focus = true;
  bool transparent = false;
  bool maximized = false;
  bool visible = true;
  bool decorations = true;
  bool always_on_bottom = false;
  bool always_on_top = false;
  bool visible_on_all_workspaces = false;
  bool content_protected = false;
  bool skip_taskbar = false;
  std::optional<std::string> window_classname;
  std::optional<WindowTheme> theme;
  TitleBarStyle title_bar_style = TitleBarStyle::Visible;
  bool hidden_title = false;
  bool accept_first_mouse = false;
  std::optional<std::string> tabbing_identifier;
  std::optional<std::string> additional_browser_args;
  bool shadow = true;
  std::optional<WindowEffectsConfig> window_effects;
  bool incognito = false;
  std::optional<std::string> parent;  // label of the parent window
  std::optional<std::string> proxy_url;
  bool zoom_hotkeys_enabled = false;
  bool browser_extensions_enabled = false;
  bool use_https_scheme = false;
  std::optional<bool> devtools;
  std::optional<Color> background_color;

  bool operator==(const WindowConfig&) const = default;
};

// A key of the definition as written in a manifest, with the alternative spelling the reader
// also accepts (empty when there is none).
struct WindowConfigKey {
  std::string_view key;
  std::string_view alias;
};

// Every key in the reader's order; the members of WindowConfig follow the same order.
std::span<const WindowConfigKey> window_config_keys();

// The application's one window, titled with the product name.
WindowConfig main_window_config(std::string_view title);

}  // namespace quorvale
