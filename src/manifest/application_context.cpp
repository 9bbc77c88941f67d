/*
 * Turns the compiled-in values into an ApplicationContext in a fixed order: settings from the
 * identity and the development server address, package metadata with its version, then the
 * permission authority from the window pattern. The first step that fails returns its error, so no
 * partial context is kept.
 */
#include "manifest/application_context.h"

#include "manifest/identity_values.h"

namespace quorvale {

const CompiledValues& compiled_values() {
  // Static constexpr, so the returned reference stays valid for the whole run.
  static constexpr CompiledValues kValues{
      .product_name = configured::kProductName,
      .version = configured::kVersion,
      .identifier = configured::kIdentifier,
      .dev_server_address = "http://localhost:3000/",
      .window_pattern = "main",
  };
  return kValues;
}

Result<ApplicationContext> build_context_from(const CompiledValues& values) {
  Identity identity{std::string(values.product_name), std::string(values.version),
                    std::string(values.identifier)};
  auto settings = make_app_settings(std::move(identity), values.dev_server_address);
  if (!settings) return settings.error();

  EmbeddedAssetStore assets(embedded_asset_table());

  auto package = make_package_metadata(values.product_name, values.version);
  if (!package) return package.error();

  auto permissions = build_permission_authority(values.window_pattern);
  if (!permissions) return permissions.error();

  // The validated parts are moved in only after every check has passed; the icon refers to
  // compiled-in pixels.
  return ApplicationContext{std::move(settings).value(), std::move(package).value(), assets,
                            default_window_icon(), std::move(permissions).value()};
}

Result<ApplicationContext> build_context() { return build_context_from(compiled_values()); }

}  // namespace quorvale
