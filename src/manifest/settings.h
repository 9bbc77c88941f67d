#pragma once
// The application's configuration: identity, application, build, packaging and plugin sections.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "manifest/result.h"
#include "manifest/window_config.h"

namespace quorvale {

struct Identity {
  std::string product_name;
  std::string version;
  std::string identifier;  // reverse-domain name; also names the per-user data folder
};

// How pages reach the host: directly, or through an isolating intermediate page.
enum class HostCallPattern { Direct, Isolated };

struct AssetProtocolSettings {
  bool enabled = false;
  std::vector<std::string> scope;  // paths pages may read through it
};

struct SecuritySettings {
  std::optional<std::string> csp;
  std::optional<std::string> dev_csp;
  std::vector<std::pair<std::string, std::string>> headers;  // extra response headers
  std::vector<std::string> capabilities;  // empty: the window's grant comes resolved
  bool keep_served_csp_unchanged = false;
  AssetProtocolSettings asset_protocol;
  bool freeze_prototype = false;
  HostCallPattern pattern = HostCallPattern::Direct;
};

struct ApplicationSection {
  std::vector<WindowConfig> windows;
  SecuritySettings security;
  bool with_global_page_api = false;  // the shell's page API on every page
  // Every other application setting is absent or off, so none is carried.
};

struct BuildSettings {
  std::optional<std::string> dev_url;  // development builds only; never contacted
  std::string frontend_dist;           // relative to the manifest's folder
};

struct PackagingSettings {
  bool active = false;
  std::string targets = "all";
  std::vector<std::string> icons;
  std::map<std::string, std::string> resources;  // source → destination
  std::map<std::string, std::string> files;      // destination → source
};

struct AppSettings {
  Identity identity;
  ApplicationSection app;
  BuildSettings build;
  PackagingSettings packaging;
  std::map<std::string, std::string> plugins;  // plugin name → its settings
};

// Assembles the settings; fails when the development server address is not absolute.
Result<AppSettings> make_app_settings(Identity identity, std::string_view dev_server_address);

}  // namespace quorvale
