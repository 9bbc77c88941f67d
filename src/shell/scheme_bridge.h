#pragma once
// The web view's requests for the application's origin, answered from the embedded store.

#include "manifest/road/embedded_asset_store.h"
#include "shell/gtk_types.h"

namespace quorvale::shell {

// Registers the asset scheme on `context` and marks it secure and CORS-enabled (never local or
// no-access: that would break fetch, script modules and local storage). `store` must outlive
// the context.
void register_asset_scheme(WebKitWebContext* context, const EmbeddedAssetStore& store);

}  // namespace quorvale::shell
