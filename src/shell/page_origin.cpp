/*
 * Maps a page address to Local or Remote by whether app_address accepts it.
 */
#include "shell/page_origin.h"

#include "shell/app_address.h"

namespace quorvale::shell {

CallOrigin origin_of_page(std::string_view page_uri) {
  return app_address(page_uri) ? CallOrigin::Local : CallOrigin::Remote;
}

}  // namespace quorvale::shell
