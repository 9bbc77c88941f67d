/*
 * Checks the permission authority built for the window "main": the catalogue of manifests with
 * their command, permission and default-set counts, the exact set of command keys granted, the
 * commands left out, and the allow decision for a key, window label and call origin. One authority
 * is built on first use and shared by every test through authority(), so all tests read the same
 * object. The expected counts and command lists are tables written into each test, so a change to
 * the manifests means updating these tables together.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "manifest/permission_authority.h"

namespace quorvale {
namespace {

// Initialised once, on first call, by a function-local static filled from a lambda; C++ runs that
// initialisation only once even with concurrent callers. A failed build aborts the whole test
// binary rather than letting each test report a missing authority.
const PermissionAuthority& authority() {
  static const PermissionAuthority built = [] {
    auto result = build_permission_authority("main");
    if (!result) std::abort();
    return std::move(result).value();
  }();
  return built;
}

// Splits on runs of white space by stream extraction, so leading, trailing and doubled spaces
// yield no empty words: "a  b " gives {"a", "b"}.
std::vector<std::string> words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Each manifest must expose one allow- and one deny- permission per command, so permissions is
// twice commands in every row (core:window: 73 commands, 146 permissions).
TEST(PermissionCatalogue, HasTheManifestsWithTheirSizes) {
  struct Row {
    std::string_view manifest;
    std::size_t commands;
    std::size_t permissions;
    std::size_t default_set;
  };
  // Rows follow the catalogue's ascending key order, since the loop walks one iterator in step
  // with them; "core" sorts before "core:app", and "log" comes last.
  const Row rows[] = {
      {"core", 0, 0, 9},
      {"core:app", 7, 14, 3},
      {"core:event", 4, 8, 4},
      {"core:image", 5, 10, 5},
      {"core:menu", 22, 44, 22},
      {"core:path", 8, 16, 8},
      {"core:resources", 1, 2, 1},
      {"core:tray", 11, 22, 11},
      {"core:webview", 17, 34, 4},
      {"core:window", 73, 146, 25},
      {"log", 1, 2, 1},
  };
  const PermissionCatalogue& catalogue = authority().catalogue();
  // Checked first so the iterator walk below cannot step past the end.
  ASSERT_EQ(catalogue.size(), std::size(rows));
  auto manifest = catalogue.begin();
  for (const Row& row : rows) {
    ASSERT_EQ(manifest->first, row.manifest);
    const PermissionManifest& m = manifest->second;
    std::set<std::string> allowed;
    std::set<std::string> denied;
    for (const auto& [id, permission] : m.permissions) {
      EXPECT_EQ(id, permission.identifier);
      // Exactly one command in exactly one of the two lists is what lets the identifier be derived
      // from that command.
      EXPECT_EQ(permission.allow.size() + permission.deny.size(), 1u) << id;
      EXPECT_FALSE(permission.description.empty()) << id;
      EXPECT_EQ(permission.description.find('\n'), std::string::npos) << id;
      for (const std::string& c : permission.allow) {
        allowed.insert(c);
        // The identifier is the prefix plus the command with underscores turned into hyphens:
        // command shell_version must give allow-shell-version.
        std::string expected = "allow-" + c;
        std::replace(expected.begin(), expected.end(), '_', '-');
        EXPECT_EQ(id, expected);
      }
      for (const std::string& c : permission.deny) {
        denied.insert(c);
        std::string expected = "deny-" + c;
        std::replace(expected.begin(), expected.end(), '_', '-');
        EXPECT_EQ(id, expected);
      }
    }
    // Equal sets prove that every allowed command also has a deny permission, and the reverse.
    EXPECT_EQ(allowed, denied) << row.manifest << ": an allow and a deny per command";
    EXPECT_EQ(allowed.size(), row.commands) << row.manifest;
    EXPECT_EQ(m.permissions.size(), row.permissions) << row.manifest;
    ASSERT_TRUE(m.default_set.has_value()) << row.manifest;
    EXPECT_EQ(m.default_set->identifier, "default");
    EXPECT_EQ(m.default_set->permissions.size(), row.default_set) << row.manifest;
    // The core default set names other manifests' default sets instead of its own permissions, and
    // core has none, so membership is checked only for the other manifests; core's list is
    // compared in full below.
    if (row.manifest != "core") {
      for (const std::string& id : m.default_set->permissions) {
        EXPECT_TRUE(m.permissions.contains(id)) << id;
      }
    }
    ++manifest;
  }
  // Compared as vectors, so the order of the list matters as well as its contents.
  EXPECT_EQ(catalogue.at("core").default_set->permissions,
            words("core:path:default core:event:default core:window:default "
                  "core:webview:default core:app:default core:image:default "
                  "core:resources:default core:menu:default core:tray:default"));
}

// The granted keys must be "plugin:<name>|<command>" for 83 plugin commands plus the application's
// own command without a prefix. Each key has one entry, bound to the local origin and the window
// "main", with no webviews and no scope.
TEST(PermissionGrant, GrantsTheCoreDefaultsAndTheApplicationsOwnToTheMainWindowOnly) {
  struct Plugin {
    std::string_view name;
    std::string_view commands;
  };
  const Plugin plugins[] = {
      {"app", "name version shell_version"},
      {"event", "emit emit_to listen unlisten"},
      {"image", "from_bytes from_path new rgba size"},
      {"menu",
       "append create_default get insert is_checked is_enabled items new popup prepend remove "
       "remove_at set_accelerator set_as_app_menu set_as_help_menu_for_nsapp set_as_window_menu "
       "set_as_windows_menu_for_nsapp set_checked set_enabled set_icon set_text text"},
      {"path", "basename dirname extname is_absolute join normalize resolve resolve_directory"},
      {"resources", "close"},
      {"tray",
       "get_by_id new remove_by_id set_icon set_icon_as_template set_menu "
       "set_show_menu_on_left_click set_temp_dir_path set_title set_tooltip set_visible"},
      {"webview", "get_all_webviews internal_toggle_devtools webview_position webview_size"},
      {"window",
       "available_monitors current_monitor cursor_position get_all_windows inner_position "
       "inner_size internal_toggle_maximize is_closable is_decorated is_enabled is_focused "
       "is_fullscreen is_maximizable is_maximized is_minimizable is_minimized is_resizable "
       "is_visible monitor_from_point outer_position outer_size primary_monitor scale_factor "
       "theme title"},
  };
  // An ordered set removes duplicates and sorts the keys the way the grant is expected to list
  // them.
  std::set<std::string> expected;
  for (const Plugin& p : plugins) {
    for (const std::string& c : words(p.commands)) {
      expected.insert("plugin:" + std::string(p.name) + "|" + c);
    }
  }
  // Guards the table itself: a command typed twice would leave the set below 83.
  ASSERT_EQ(expected.size(), 83u);
  expected.insert("storage_has_room");  // the application's own

  const CommandGrant& grant = authority().allowed_commands();
  std::vector<std::string> keys;
  for (const auto& [key, entries] : grant) {
    keys.push_back(key);
    ASSERT_EQ(entries.size(), 1u) << key;
    const GrantedCommand& entry = entries.front();
    EXPECT_EQ(entry.context, CallOrigin::Local) << key;
    ASSERT_EQ(entry.windows.size(), 1u) << key;
    EXPECT_EQ(entry.windows.front().source(), "main") << key;
    EXPECT_TRUE(entry.webviews.empty()) << key;
    EXPECT_FALSE(entry.scope.has_value()) << key;
  }
  // The grant is iterated in ascending key order, so equality with the sorted set checks both the
  // members and their order.
  EXPECT_EQ(keys, std::vector<std::string>(expected.begin(), expected.end()));  // ascending

  EXPECT_TRUE(authority().denied_commands().empty());
  EXPECT_TRUE(authority().command_scopes().empty());
  EXPECT_TRUE(authority().global_scopes().empty());
}

// Any window key that starts with one of the changing prefixes fails; internal_toggle_maximize is
// the one exception the grant includes.
TEST(PermissionGrant, LeavesOutLoggingAndWindowChanges) {
  const std::string_view changing[] = {
      "set_", "start_", "toggle",   "close",    "center",     "create",     "destroy",
      "hide", "show",   "maximize", "minimize", "unmaximize", "unminimize", "request_"};
  for (const auto& [key, entries] : authority().allowed_commands()) {
    EXPECT_FALSE(key.starts_with("plugin:log|")) << key;
    if (!key.starts_with("plugin:window|")) continue;
    // Takes the command after the first '|'. Every plugin key has one, so find does not return
    // npos here.
    const std::string_view command = std::string_view(key).substr(key.find('|') + 1);
    if (command == "internal_toggle_maximize") continue;
    for (std::string_view word : changing) {
      EXPECT_FALSE(command.starts_with(word)) << key;
    }
  }
  // The same exclusions are checked through the decision call as well, for one window setter and
  // for the log command.
  EXPECT_FALSE(authority().allows("plugin:window|set_size", "main", CallOrigin::Local));
  EXPECT_FALSE(authority().allows("plugin:log|log", "main", CallOrigin::Local));
}

// Only an exact key, the window "main" and a local origin are allowed. A remote origin, a label
// that only shares a prefix (main2), an empty label, a trailing space in the key or a key without
// the "plugin:" prefix are each refused.
TEST(PermissionAuthority, AllowsOnlyGrantedKeysFromLocalPagesOfTheMainWindow) {
  struct Case {
    std::string_view key;
    std::string_view window;
    CallOrigin origin;
    bool allowed;
  };
  const Case cases[] = {
      {"plugin:window|is_maximized", "main", CallOrigin::Local, true},
      {"plugin:window|internal_toggle_maximize", "main", CallOrigin::Local, true},
      {"plugin:app|version", "main", CallOrigin::Local, true},
      {"storage_has_room", "main", CallOrigin::Local, true},
      {"storage_has_room", "main", CallOrigin::Remote, false},
      {"storage_has_room", "other", CallOrigin::Local, false},
      {"plugin:window|is_maximized", "main", CallOrigin::Remote, false},
      {"plugin:window|is_maximized", "other", CallOrigin::Local, false},
      {"plugin:window|is_maximized", "main2", CallOrigin::Local, false},
      {"plugin:window|is_maximized", "", CallOrigin::Local, false},
      {"plugin:window|close", "main", CallOrigin::Local, false},
      {"plugin:window|is_maximized ", "main", CallOrigin::Local, false},
      {"window|is_maximized", "main", CallOrigin::Local, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(authority().allows(c.key, c.window, c.origin), c.allowed)
        << c.key << " from " << c.window;
  }
}

}  // namespace
}  // namespace quorvale
