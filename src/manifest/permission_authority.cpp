/*
 * Builds the table that decides whether a command may run for a window label and call origin.
 * build_permission_authority collects the command keys of each core plugin default set named in
 * the core manifest's default set, adds the application's storage command, and grants every key to
 * Local calls from windows matching the one compiled pattern. allows looks up the key and then
 * checks origin and label against each of its grants.
 */
#include "manifest/permission_authority.h"

#include "manifest/host_channel.h"

namespace quorvale {
namespace {

// The commands that a manifest's default set allows, each as its command key.
void add_default_commands(const PermissionCatalogue& catalogue, std::string_view manifest_name,
                          std::vector<std::string>& keys) {
  const auto manifest = catalogue.find(std::string(manifest_name));
  // A manifest that is absent or has no default set adds nothing.
  if (manifest == catalogue.end() || !manifest->second.default_set) return;
  // The plugin name is the manifest name without kCorePluginPrefix; each allowed command becomes
  // "plugin:<plugin>|<command>".
  const std::string plugin(manifest_name.substr(kCorePluginPrefix.size()));
  for (const std::string& id : manifest->second.default_set->permissions) {
    const auto permission = manifest->second.permissions.find(id);
    // Permission ids in the default set with no entry in this manifest are skipped.
    if (permission == manifest->second.permissions.end()) continue;
    for (const std::string& command : permission->second.allow) {
      keys.push_back("plugin:" + plugin + "|" + command);
    }
  }
}

// Resolves "core"'s default set through the plugins' default sets it names.
std::vector<std::string> core_default_keys(const PermissionCatalogue& catalogue) {
  std::vector<std::string> keys;
  const PermissionManifest& core = catalogue.at(std::string(kCoreManifest));
  constexpr std::string_view kSetSuffix = ":default";
  for (const std::string& set : core.default_set->permissions) {
    const std::string_view name(set);
    // Only entries with the plugin prefix and the ":default" suffix name a plugin's default set;
    // the suffix is cut off to get the manifest name.
    if (!name.starts_with(kCorePluginPrefix) || !name.ends_with(kSetSuffix)) continue;
    add_default_commands(catalogue, name.substr(0, name.size() - kSetSuffix.size()), keys);
  }
  return keys;
}

}  // namespace

bool PermissionAuthority::allows(std::string_view command_key, std::string_view window_label,
                                 CallOrigin origin) const {
  const auto found = allowed_.find(command_key);
  if (found == allowed_.end()) return false;
  for (const GrantedCommand& entry : found->second) {
    // Grants for another origin are skipped; the command is allowed if any pattern of any matching
    // grant matches the label.
    if (entry.context != origin) continue;
    for (const LabelPattern& pattern : entry.windows) {
      if (pattern.matches(window_label)) return true;
    }
  }
  return false;
}

Result<PermissionAuthority> build_permission_authority(std::string_view window_pattern) {
  PermissionCatalogue catalogue = build_permission_catalogue();
  // A pattern that does not compile fails the whole build with its position and reason.
  auto pattern = LabelPattern::compile(window_pattern);
  if (!pattern) return pattern.error();

  CommandGrant allowed;
  std::vector<std::string> keys = core_default_keys(catalogue);
  // The application's own commands, beside the core plugins' defaults.
  keys.emplace_back(configured::kStorageHasRoomCommand);
  for (std::string& key : keys) {
    GrantedCommand entry;
    entry.context = CallOrigin::Local;
    entry.windows.push_back(pattern.value());
    // Assignment, not append: a key listed twice ends with one grant, identical to the first.
    allowed[std::move(key)] = {std::move(entry)};
  }
  return PermissionAuthority(std::move(catalogue), std::move(allowed));
}

}  // namespace quorvale
