#pragma once
// One native window with the web view that fills it, made from a window definition.

#include <memory>
#include <string>

#include "manifest/default_icon.h"
#include "manifest/result.h"
#include "manifest/window_config.h"
#include "shell/gtk_types.h"
#include "shell/page_channel.h"

namespace quorvale::shell {

struct WindowParts {
  GtkWindow* window = nullptr;
  WebKitWebView* view = nullptr;
  std::unique_ptr<ChannelState> channel;  // lives as long as the view's content manager
};

// The first address of a definition: the bare origin for "index.html", an application page
// joined to the origin, or an outside address; data: addresses are refused.
Result<std::string> first_url(const WebviewUrl& url);

struct WindowInputs {
  const WindowConfig* config = nullptr;
  RgbaImage icon;
  WebKitWebContext* context = nullptr;
  const PermissionAuthority* authority = nullptr;
  std::string invoke_key;
  StorageRefusal* storage = nullptr;  // answers the pages before their writes
  bool automation = false;
};

// Creates and shows the window and its view (not yet navigated); `on_destroy` runs when the
// window is gone.
Result<WindowParts> create_main_window(const WindowInputs& inputs, void (*on_destroy)(void*),
                                       void* data);

void navigate(const WindowParts& parts, const std::string& url);

}  // namespace quorvale::shell
