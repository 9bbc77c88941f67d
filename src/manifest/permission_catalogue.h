#pragma once
// The shell's description of its core permissions: per plugin an allow and a deny permission for
// every command, and a default set; "core" combines the core plugins' default sets.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorvale {

struct Permission {
  std::string identifier;  // "allow-" or "deny-" + the command with "_" as "-"
  std::string description;
  std::vector<std::string> allow;  // commands
  std::vector<std::string> deny;
};

struct PermissionSet {
  std::string identifier;
  std::string description;
  std::vector<std::string> permissions;  // identifiers; "<manifest>:<set>" for another manifest's
};

struct PermissionManifest {
  std::map<std::string, Permission> permissions;  // by identifier
  std::optional<PermissionSet> default_set;
};

using PermissionCatalogue = std::map<std::string, PermissionManifest>;  // by manifest name

inline constexpr std::string_view kCoreManifest = "core";
inline constexpr std::string_view kCorePluginPrefix = "core:";

PermissionCatalogue build_permission_catalogue();

}  // namespace quorvale
