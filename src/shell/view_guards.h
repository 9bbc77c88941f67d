#pragma once
// What the web view must not do on its own: zoom the page, take dropped files, navigate to a
// file or a mail address, or overwrite a file with a download. The view's input handling is also
// where the engine's input quirks are mended, once for every page.

#include "shell/gtk_types.h"

namespace quorvale::shell {

struct GuardOptions {
  bool block_zoom = true;       // the page-zoom keys are off
  bool intercept_drops = true;  // file drops belong to the shell, never to the page
};

void install_view_guards(WebKitWebView* view, GtkWindow* window, const GuardOptions& options);

// Saves every download of the context in the user's download folder without overwriting.
void install_download_placement(WebKitWebContext* context);

}  // namespace quorvale::shell
