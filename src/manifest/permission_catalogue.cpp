/*
 * Builds the catalogue of core permissions from fixed tables of space-separated command names.
 * Each plugin table becomes one manifest, keyed by its name. In it, every listed command gets an
 * allow and a deny permission, and the allow identifiers of the default-section commands form the
 * manifest's "default" set. A separate "core" manifest carries no permissions of its own, only a
 * default set that names, as "<manifest>:default", the default sets of the plugins in
 * kCoreDefaultOrder; the "log" table is not among them. plugin_manifest walks the names with
 * for_each_name and hands each to add_command, which builds identifiers with
 * permission_identifier.
 */
#include "manifest/permission_catalogue.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvale {
namespace {

// Commands as space-separated names: those in the plugin's default set, then the others.
struct PluginTable {
  // Catalogue key of the manifest and the name used in its default set's description; the entries
  // of kCoreDefaultOrder must match these names.
  std::string_view manifest;
  std::string_view defaults;
  std::string_view others;
};

// The declared size must equal the number of tables listed, because any further slot would stay
// value-initialised and still be turned into a manifest by the loop in build_permission_catalogue.
constexpr std::array<PluginTable, 10> kPlugins{{
    {"core:app", "name version shell_version", "identifier show hide set_theme"},
    {"core:event", "emit emit_to listen unlisten", ""},
    {"core:image", "from_bytes from_path new rgba size", ""},
    {"core:menu",
     "append create_default get insert is_checked is_enabled items new popup prepend remove "
     "remove_at set_accelerator set_as_app_menu set_as_help_menu_for_nsapp set_as_window_menu "
     "set_as_windows_menu_for_nsapp set_checked set_enabled set_icon set_text text",
     ""},
    {"core:path", "basename dirname extname is_absolute join normalize resolve resolve_directory",
     ""},
    {"core:resources", "close", ""},
    {"core:tray",
     "get_by_id new remove_by_id set_icon set_icon_as_template set_menu "
     "set_show_menu_on_left_click set_temp_dir_path set_title set_tooltip set_visible",
     ""},
    {"core:webview", "get_all_webviews internal_toggle_devtools webview_position webview_size",
     "clear_all_browsing_data create_webview create_webview_window print reparent "
     "set_webview_background_color set_webview_focus set_webview_position set_webview_size "
     "set_webview_zoom webview_close webview_hide webview_show"},
    // Of the window plugin only queries and the maximize toggle are in the default set.
    {"core:window",
     "available_monitors current_monitor cursor_position get_all_windows inner_position "
     "inner_size internal_toggle_maximize is_closable is_decorated is_enabled is_focused "
     "is_fullscreen is_maximizable is_maximized is_minimizable is_minimized is_resizable "
     "is_visible monitor_from_point outer_position outer_size primary_monitor scale_factor "
     "theme title",
     "center close create destroy hide show maximize minimize unmaximize unminimize "
     "toggle_maximize request_user_attention set_always_on_bottom set_always_on_top "
     "set_background_color set_badge_count set_badge_label set_closable set_content_protected "
     "set_cursor_grab set_cursor_icon set_cursor_position set_cursor_visible set_decorations "
     "set_effects set_enabled set_focus set_fullscreen set_icon set_ignore_cursor_events "
     "set_max_size set_maximizable set_min_size set_minimizable set_overlay_icon set_position "
     "set_progress_bar set_resizable set_shadow set_size set_size_constraints set_skip_taskbar "
     "set_theme set_title set_title_bar_style set_visible_on_all_workspaces start_dragging "
     "start_resize_dragging"},
    {"log", "log", ""},
}};

// The order in which "core" combines the plugins' default sets.
constexpr std::string_view kCoreDefaultOrder[] = {"core:path",      "core:event", "core:window",
                                                  "core:webview",   "core:app",   "core:image",
                                                  "core:resources", "core:menu",  "core:tray"};

// Prefix plus the command with every "_" turned into "-", so "allow-" and "set_theme" give
// "allow-set-theme"; all other characters pass through unchanged.
std::string permission_identifier(std::string_view prefix, std::string_view command) {
  std::string id(prefix);
  for (char c : command) id.push_back(c == '_' ? '-' : c);
  return id;
}

// Adds both permissions of one command, each listing the command in exactly one of its allow and
// deny lists.
void add_command(PermissionManifest& manifest, std::string_view command) {
  Permission allow{permission_identifier("allow-", command),
                   "Allows the " + std::string(command) + " command.",
                   {std::string(command)},
                   {}};
  Permission deny{permission_identifier("deny-", command),
                  "Denies the " + std::string(command) + " command.",
                  {},
                  {std::string(command)}};
  // insert_or_assign means a command listed twice in one table rewrites the same two entries with
  // identical content instead of failing.
  manifest.permissions.insert_or_assign(allow.identifier, std::move(allow));
  manifest.permissions.insert_or_assign(deny.identifier, std::move(deny));
}

// Calls f once per space-separated name. With "a b", end is 1, f gets "a" and two characters are
// dropped; then find gives npos, end is clamped to 1, f gets "b" and the clamped removal empties
// the view. Doubled, leading or trailing spaces give end 0 and are skipped.
template <typename F>
void for_each_name(std::string_view names, F&& f) {
  while (!names.empty()) {
    const std::size_t end = std::min(names.find(' '), names.size());
    if (end > 0) f(names.substr(0, end));
    names.remove_prefix(std::min(end + 1, names.size()));
  }
}

PermissionManifest plugin_manifest(const PluginTable& table) {
  PermissionManifest manifest;
  PermissionSet defaults{
      "default", "Default permissions of " + std::string(table.manifest) + ".", {}};
  // Only the default-section commands join the set, and only through their allow identifier; their
  // deny permissions and every permission of the other commands exist in the manifest but belong
  // to no set built here.
  for_each_name(table.defaults, [&](std::string_view command) {
    add_command(manifest, command);
    defaults.permissions.push_back(permission_identifier("allow-", command));
  });
  for_each_name(table.others, [&](std::string_view command) { add_command(manifest, command); });
  manifest.default_set = std::move(defaults);
  return manifest;
}

}  // namespace

PermissionCatalogue build_permission_catalogue() {
  PermissionCatalogue catalogue;
  PermissionManifest core;
  PermissionSet core_defaults{"default", "Default permissions of the core plugins.", {}};
  // The set holds references rather than permissions: "core:path" becomes "core:path:default",
  // naming that manifest's default set, in the order of kCoreDefaultOrder.
  for (std::string_view plugin : kCoreDefaultOrder) {
    core_defaults.permissions.push_back(std::string(plugin) + ":default");
  }
  core.default_set = std::move(core_defaults);
  // The core manifest is inserted first; no plugin table is named "core", so the loop below never
  // replaces it.
  catalogue.insert_or_assign(std::string(kCoreManifest), std::move(core));
  for (const PluginTable& table : kPlugins) {
    catalogue.insert_or_assign(std::string(table.manifest), plugin_manifest(table));
  }
  return catalogue;
}

}  // namespace quorvale
