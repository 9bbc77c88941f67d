#pragma once
// The one compiled-in value that describes the application to the window shell.

#include <string_view>

#include "manifest/default_icon.h"
#include "manifest/package_metadata.h"
#include "manifest/permission_authority.h"
#include "manifest/result.h"
#include "manifest/road/embedded_asset_store.h"
#include "manifest/settings.h"

namespace quorvale {

struct ApplicationContext {
  AppSettings settings;
  PackageMetadata package;
  EmbeddedAssetStore assets;
  RgbaImage default_window_icon;
  PermissionAuthority permissions;
};

// The values that are validated while the context is built.
struct CompiledValues {
  std::string_view product_name;
  std::string_view version;
  std::string_view identifier;
  std::string_view dev_server_address;
  std::string_view window_pattern;  // windows that receive the grant
};

// The values this build carries.
const CompiledValues& compiled_values();

// Fails, without a partial context, when a value does not validate; the message names it.
Result<ApplicationContext> build_context_from(const CompiledValues& values);

Result<ApplicationContext> build_context();

}  // namespace quorvale
