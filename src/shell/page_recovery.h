#pragma once
// The page's process can end (a crash, the memory limit, a kill): the window then shows the route
// it showed again, or, when that ends soon again too, the application's own page with "Reload".
// The stored records are safe either way: every write goes through the engine's storage process.

#include "shell/gtk_types.h"

namespace quorvale::shell {

// Keeps its state on `view`, for the view's lifetime.
void install_page_recovery(WebKitWebView* view);

}  // namespace quorvale::shell
