// libFuzzer target on the whole request road. The input reads as
//   <method>\n<uri>\n<name>: <value>\n...\n\n<body>
// so seeds stay readable; a uri starting with "/" is put below the app origin.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "manifest/road/asset_road.h"
#include "manifest/road/embedded_asset_store.h"
#include "manifest/road/origin.h"

namespace {

using namespace quorvale;

std::string_view next_line(std::string_view& input) {
  const std::size_t end = input.find('\n');
  const std::string_view line = input.substr(0, end);
  input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  return line;
}

AssetRequest decode(std::string_view input) {
  AssetRequest request;
  request.method = next_line(input);
  request.uri = next_line(input);
  if (request.uri.starts_with('/')) request.uri.insert(0, kAppOrigin);
  for (std::string_view line = next_line(input); !line.empty(); line = next_line(input)) {
    const std::size_t colon = line.find(':');
    request.headers.emplace_back(line.substr(0, colon),
                                 colon == std::string_view::npos ? "" : line.substr(colon + 1));
  }
  request.body.assign(input.begin(), input.end());
  return request;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const EmbeddedAssetStore store(embedded_asset_table());
  const AssetRequest request = decode(std::string_view(reinterpret_cast<const char*>(data), size));
  const AssetResponse response =
      handle_asset_request(store, request, kAppOrigin, [](std::string_view) {});

  // The fixture holds a home page, so every address is answered with a stored file, except one
  // that reaches the stream stored damaged on purpose.
  const std::string_view body(reinterpret_cast<const char*>(response.body.data()),
                              response.body.size());
  const bool damaged = response.status == 500 && body == "asset could not be decoded: /broken.html";
  if (!damaged && (response.status != 200 || response.body.empty())) std::abort();
  if (response.headers.size() != 2) std::abort();
  for (const auto& [name, value] : response.headers) {
    if (!is_plain_visible_header_value(value)) std::abort();
  }
  return 0;
}
