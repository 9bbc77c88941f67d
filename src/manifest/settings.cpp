/*
 * Builds AppSettings with one main window titled by the product name, the checked development
 * address, a fixed frontend folder and a fixed icon list. The identity is moved in last, after its
 * product name has served as the title.
 */
#include "manifest/settings.h"

#include "manifest/dev_server_address.h"

namespace quorvale {

Result<AppSettings> make_app_settings(Identity identity, std::string_view dev_server_address) {
  AppSettings settings;
  settings.app.windows.push_back(main_window_config(identity.product_name));

  auto dev_url = check_dev_server_address(dev_server_address);
  if (!dev_url) return dev_url.error();
  settings.build.dev_url = std::move(dev_url).value();
  settings.build.frontend_dist = "../out";

  settings.packaging.icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                              "icons/icon.icns", "icons/icon.ico"};
  settings.identity = std::move(identity);
  return settings;
}

}  // namespace quorvale
