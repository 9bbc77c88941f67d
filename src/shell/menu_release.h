#pragma once
// The button that opens the view's context menu is released on the menu, which holds the pointer
// while it is up, so the engine never learns that it came up: it takes the next press for a
// second button held with it and gives the page no pointerdown for it. Once the menu is gone
// the view is handed that release.

#include "shell/gtk_types.h"

namespace quorvale::shell {

void install_menu_release(WebKitWebView* view);

}  // namespace quorvale::shell
