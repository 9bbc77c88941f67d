#pragma once
// Which page-to-host commands a window may call: the catalogue plus the grant resolved for the
// application's window.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "manifest/label_pattern.h"
#include "manifest/permission_catalogue.h"
#include "manifest/result.h"

namespace quorvale {

// Local: the calling page was served from the application's own origin (kAppOrigin).
enum class CallOrigin { Local, Remote };

struct GrantedCommand {
  CallOrigin context = CallOrigin::Local;  // where the call must come from
  std::vector<LabelPattern> windows;
  std::vector<LabelPattern> webviews;
  std::optional<std::uint64_t> scope;
};

struct ResolvedScope {
  std::vector<std::string> allow;
  std::vector<std::string> deny;
};

// Command key "plugin:<plugin>|<command>" → its entries, in ascending order of the key.
using CommandGrant = std::map<std::string, std::vector<GrantedCommand>, std::less<>>;

class PermissionAuthority {
 public:
  PermissionAuthority(PermissionCatalogue catalogue, CommandGrant allowed)
      : catalogue_(std::move(catalogue)), allowed_(std::move(allowed)) {}

  // True when the key is granted and one of its entries matches the window and the origin.
  [[nodiscard]] bool allows(std::string_view command_key, std::string_view window_label,
                            CallOrigin origin) const;

  [[nodiscard]] const PermissionCatalogue& catalogue() const { return catalogue_; }
  [[nodiscard]] const CommandGrant& allowed_commands() const { return allowed_; }
  [[nodiscard]] const CommandGrant& denied_commands() const { return denied_; }
  [[nodiscard]] const std::map<std::uint64_t, ResolvedScope>& command_scopes() const {
    return command_scopes_;
  }
  [[nodiscard]] const std::map<std::string, ResolvedScope, std::less<>>& global_scopes() const {
    return global_scopes_;
  }

 private:
  PermissionCatalogue catalogue_;
  CommandGrant allowed_;
  CommandGrant denied_;
  std::map<std::uint64_t, ResolvedScope> command_scopes_;
  std::map<std::string, ResolvedScope, std::less<>> global_scopes_;
};

// The catalogue and the grant of the core default sets and of the application's own commands to
// the windows that match window_pattern, for local pages only. Fails when the pattern does not
// compile.
Result<PermissionAuthority> build_permission_authority(std::string_view window_pattern);

}  // namespace quorvale
