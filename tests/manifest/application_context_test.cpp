/*
 * Checks the application context built from the compiled values against fixed expectations.
 * context() builds it once and shares it across these tests. The show overloads turn each window
 * key into text so the window test reads as a table of rows, matched in order and count against
 * window_config_keys. Other tests cover identity and package metadata, security and build
 * settings, and the icon bytes. The last test checks the messages build_context_from gives for bad
 * compiled values.
 */
#include "manifest/application_context.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <vector>

#include "icon_painter.h"

namespace quorvale {
namespace {

// Every key's value as one text, so the whole definition reads as one table.
std::string show(bool b) { return b ? "true" : "false"; }
// A stream prints 800.0 as "800", the form the rows expect.
std::string show(double d) {
  std::ostringstream out;
  out << d;
  return out.str();
}
// Strings are quoted, so a string holding none cannot pass for an absent optional.
std::string show(const std::string& s) { return "\"" + s + "\""; }
std::string show(const WebviewUrl& url) {
  return (url.kind == WebviewUrl::Kind::App ? "app " : "external ") + show(url.value);
}
std::string show(TitleBarStyle style) {
  switch (style) {
    case TitleBarStyle::Visible:
      return "visible";
    case TitleBarStyle::Transparent:
      return "transparent";
    case TitleBarStyle::Overlay:
      return "overlay";
  }
  // Reached only for a value outside the three named enumerators.
  return "?";
}
std::string show(WindowTheme theme) { return theme == WindowTheme::Light ? "light" : "dark"; }
// Colours and effects show only their kind; the rows expect "none", so only absence is checked.
std::string show(const Color&) { return "colour"; }
std::string show(const WindowEffectsConfig&) { return "effects"; }
template <typename T>
std::string show(const std::optional<T>& value) {
  // An empty optional reads "none"; otherwise its value is shown.
  return value ? show(*value) : "none";
}

const ApplicationContext& context() {
  // The static is built on the first call and reused by every test. A failed build records its
  // message and aborts, since no context can be returned.
  static const ApplicationContext built = [] {
    auto result = build_context();
    if (!result) {
      ADD_FAILURE() << result.error().message;
      std::abort();
    }
    return std::move(result).value();
  }();
  return built;
}

TEST(ApplicationContext, DefinesTheOneWindowKeyByKey) {
  // ASSERT stops the test before front() could run on an empty list.
  ASSERT_EQ(context().settings.app.windows.size(), 1u);
  const WindowConfig& w = context().settings.app.windows.front();
  struct Row {
    std::string_view key;
    std::string actual;
    std::string_view expected;
  };
  const Row rows[] = {
      {"label", show(w.label), "\"main\""},
      {"create", show(w.create), "true"},
      {"url", show(w.url), "app \"index.html\""},
      {"userAgent", show(w.user_agent), "none"},
      {"dragDropEnabled", show(w.drag_drop_enabled), "true"},
      {"center", show(w.center), "false"},
      {"x", show(w.x), "none"},
      {"y", show(w.y), "none"},
      {"width", show(w.width), "800"},
      {"height", show(w.height), "600"},
      {"minWidth", show(w.min_width), "none"},
      {"minHeight", show(w.min_height), "none"},
      {"maxWidth", show(w.max_width), "none"},
      {"maxHeight", show(w.max_height), "none"},
      {"resizable", show(w.resizable), "true"},
      {"maximizable", show(w.maximizable), "true"},
      {"minimizable", show(w.minimizable), "true"},
      {"closable", show(w.closable), "true"},
      {"title", show(w.title), "\"Corvantis Quorvale\""},
      {"fullscreen", show(w.fullscreen), "false"},
      {"focus", show(w.focus), "true"},
      {"transparent", show(w.transparent), "false"},
      {"maximized", show(w.maximized), "false"},
      {"visible", show(w.visible), "true"},
      {"decorations", show(w.decorations), "true"},
      {"alwaysOnBottom", show(w.always_on_bottom), "false"},
      {"alwaysOnTop", show(w.always_on_top), "false"},
      {"visibleOnAllWorkspaces", show(w.visible_on_all_workspaces), "false"},
      {"contentProtected", show(w.content_protected), "false"},
      {"skipTaskbar", show(w.skip_taskbar), "false"},
      {"windowClassname", show(w.window_classname), "none"},
      {"theme", show(w.theme), "none"},
      {"titleBarStyle", show(w.title_bar_style), "visible"},
      {"hiddenTitle", show(w.hidden_title), "false"},
      {"acceptFirstMouse", show(w.accept_first_mouse), "false"},
      {"tabbingIdentifier", show(w.tabbing_identifier), "none"},
      {"additionalBrowserArgs", show(w.additional_browser_args), "none"},
      {"shadow", show(w.shadow), "true"},
      {"windowEffects", show(w.window_effects), "none"},
      {"incognito", show(w.incognito), "false"},
      {"parent", show(w.parent), "none"},
      {"proxyUrl", show(w.proxy_url), "none"},
      {"zoomHotkeysEnabled", show(w.zoom_hotkeys_enabled), "false"},
      {"browserExtensionsEnabled", show(w.browser_extensions_enabled), "false"},
      {"useHttpsScheme", show(w.use_https_scheme), "false"},
      {"devtools", show(w.devtools), "none"},
      {"backgroundColor", show(w.background_color), "none"},
  };
  // The counts must be equal and the rows are compared by index, so rows must follow the
  // definition's order. A new key with no row fails the size check.
  const auto keys = window_config_keys();
  ASSERT_EQ(std::size(rows), keys.size()) << "a key of the definition has no row here";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(rows[i].key, keys[i].key) << "row " << i;
    EXPECT_EQ(rows[i].actual, rows[i].expected) << rows[i].key;
  }
}

TEST(ApplicationContext, IdentityVersionAndPackageAgree) {
  const AppSettings& s = context().settings;
  EXPECT_EQ(s.identity.product_name, "Corvantis Quorvale");
  EXPECT_EQ(s.identity.version, "0.1.0");
  EXPECT_EQ(s.identity.identifier, "com.corvantis.quorvale");
  EXPECT_EQ(s.identity.identifier.size(), 22u);

  const PackageMetadata& p = context().package;
  EXPECT_EQ(p.name, s.identity.product_name);
  // The version text must parse into major 0, minor 1, patch 0, with both trailing parts empty.
  EXPECT_EQ(p.version, (SemanticVersion{0, 1, 0, {}, {}}));
  EXPECT_EQ(p.authors, "you");
  EXPECT_EQ(p.package_name, "app");
  EXPECT_EQ(p.description.size(), 11u);
}

TEST(ApplicationContext, CarriesNoContentSecurityPolicyAndFixedBuildSettings) {
  const AppSettings& s = context().settings;
  const SecuritySettings& security = s.app.security;
  EXPECT_FALSE(security.csp.has_value());
  EXPECT_FALSE(security.dev_csp.has_value());
  EXPECT_TRUE(security.headers.empty());
  EXPECT_TRUE(security.capabilities.empty());
  EXPECT_FALSE(security.asset_protocol.enabled);
  EXPECT_TRUE(security.asset_protocol.scope.empty());
  EXPECT_FALSE(security.freeze_prototype);
  EXPECT_EQ(security.pattern, HostCallPattern::Direct);
  EXPECT_FALSE(s.app.with_global_page_api);

  EXPECT_EQ(s.build.dev_url, "http://localhost:3000/");
  EXPECT_EQ(s.build.frontend_dist, "../out");
  EXPECT_EQ(s.packaging.icons, (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png",
                                                         "icons/128x128@2x.png", "icons/icon.icns",
                                                         "icons/icon.ico"}));
  EXPECT_TRUE(s.plugins.empty());
}

TEST(ApplicationContext, IconIsThePaintedMarkReferredToInPlace) {
  const RgbaImage& icon = context().default_window_icon;
  EXPECT_EQ(icon.width, 32u);
  EXPECT_EQ(icon.height, 32u);
  // 32 × 32 pixels × 4 bytes of RGBA make 4096.
  ASSERT_EQ(icon.pixels.size(), 4096u);
  // Same compiled-in bytes on every call: no copy was made.
  EXPECT_EQ(icon.pixels.data(), default_window_icon().pixels.data());

  const auto painted = icon::paint_icon(32);
  EXPECT_TRUE(std::equal(painted.begin(), painted.end(), icon.pixels.begin(), icon.pixels.end()));
  // A corner lies outside the rounded square: transparent, yet still coloured (not premultiplied).
  EXPECT_EQ(icon.pixels[3], 0);
  EXPECT_NE(icon.pixels[0], 0);
  // The middle of the left edge is opaque.
  EXPECT_EQ(icon.pixels[(16 * 32 + 2) * 4 + 3], 255);
}

TEST(BuildContextFrom, FailsNamingTheBadValue) {
  struct Case {
    CompiledValues values;
    std::string_view expected;
  };
  // Each case changes one compiled value from the good set, so its error must name that value.
  CompiledValues relative_address = compiled_values();
  relative_address.dev_server_address = "/dev";
  CompiledValues two_part_version = compiled_values();
  two_part_version.version = "0.1";
  CompiledValues bad_pattern = compiled_values();
  bad_pattern.window_pattern = "ma[in";
  const Case cases[] = {
      {relative_address, "development server address \"/dev\" is not an absolute web address"},
      {two_part_version, "version \"0.1\" is not a semantic version: expected major.minor.patch"},
      {bad_pattern, "window pattern \"ma[in\" is invalid at position 2: unclosed character class"},
  };
  for (const Case& c : cases) {
    auto built = build_context_from(c.values);
    ASSERT_FALSE(built.ok()) << c.expected;
    EXPECT_NE(built.error().message.find(c.expected), std::string::npos) << built.error().message;
  }
}

}  // namespace
}  // namespace quorvale
