#include "shell/page_origin.h"

#include "manifest/road/origin.h"

namespace quorvale::shell {

CallOrigin origin_of_page(std::string_view page_uri) {
  const std::string_view origin(kAppOrigin);
  if (!page_uri.starts_with(origin)) return CallOrigin::Remote;
  // The origin ends where the path, query or fragment begins, or with the address.
  const std::string_view rest = page_uri.substr(origin.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#'
             ? CallOrigin::Local
             : CallOrigin::Remote;
}

}  // namespace quorvale::shell
