#pragma once
// Scripts injected into every document and the page-to-host channel, which answers a call only
// when the grant allows its command for the calling window and page origin. Of the granted
// commands only the application's own are served.

#include <string>
#include <string_view>

#include "manifest/permission_authority.h"
#include "shell/gtk_types.h"
#include "shell/storage_refusal.h"

namespace quorvale::shell {

inline constexpr std::string_view kChannelName = "quorvale";
inline constexpr std::string_view kNotAllowed = "not allowed";

struct ChannelState {
  const PermissionAuthority* authority = nullptr;
  std::string window_label;
  std::string invoke_key;
  WebKitWebView* view = nullptr;  // whose current page is the caller
  StorageRefusal* storage = nullptr;
};

// Adds the injected scripts and registers the channel. `state` must outlive `manager`.
void install_page_channel(WebKitUserContentManager* manager, ChannelState& state);

}  // namespace quorvale::shell
