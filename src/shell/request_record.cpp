/*
 * Checks the method, the address and every header of a request from the web view, and builds an
 * AssetRequest only when all of them pass. The first part that fails gives an error naming it, and
 * the body is taken as it is.
 */
#include "shell/request_record.h"

#include <algorithm>
#include <string_view>

namespace quorvale::shell {

bool is_http_token(std::string_view text) {
  // Token characters besides letters and digits: "GET" or "X-Id" passes, while "a b" fails on its
  // space.
  constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
  return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
    // The cast keeps bytes above 0x7f from becoming negative chars; none of them is ever a token
    // character.
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 'A' && byte <= 'Z') || kSymbols.find(c) != std::string_view::npos;
  });
}

bool is_acceptable_header_value(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // An empty value passes, unlike an empty token.
    return byte == '\t' || (byte >= 0x20 && byte != 0x7f);
  });
}

bool is_acceptable_uri(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Space (0x20), DEL and every control byte are refused.
    return byte > 0x20 && byte < 0x7f;
  });
}

Result<AssetRequest> make_asset_request(std::string method, std::string uri, HeaderList headers,
                                        std::vector<std::uint8_t> body) {
  if (!is_http_token(method)) return Error{"invalid method"};
  if (!is_acceptable_uri(uri)) return Error{"invalid address"};
  for (const auto& [name, value] : headers) {
    if (!is_http_token(name)) return Error{"invalid header name"};
    if (!is_acceptable_header_value(value)) return Error{"invalid value of header " + name};
  }
  return AssetRequest{std::move(method), std::move(uri), std::move(headers), std::move(body)};
}

}  // namespace quorvale::shell
