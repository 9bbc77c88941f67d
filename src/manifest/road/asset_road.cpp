#include "manifest/road/asset_road.h"

#include <cstdio>
#include <string>
#include <utility>

#include "manifest/road/asset_resolver.h"
#include "manifest/road/origin.h"

namespace quorvale {
namespace {

constexpr std::string_view kAllowOrigin = "Access-Control-Allow-Origin";
constexpr std::string_view kContentType = "Content-Type";

struct Reason {
  std::uint16_t status;
  std::string_view phrase;
};

constexpr Reason kReasons[] = {
    {100, "Continue"},
    {101, "Switching Protocols"},
    {102, "Processing"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {207, "Multi-Status"},
    {208, "Already Reported"},
    {226, "IM Used"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Payload Too Large"},
    {414, "URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {418, "I'm a teapot"},
    {421, "Misdirected Request"},
    {422, "Unprocessable Entity"},
    {423, "Locked"},
    {424, "Failed Dependency"},
    {426, "Upgrade Required"},
    {428, "Precondition Required"},
    {429, "Too Many Requests"},
    {431, "Request Header Fields Too Large"},
    {451, "Unavailable For Legal Reasons"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
    {506, "Variant Also Negotiates"},
    {507, "Insufficient Storage"},
    {508, "Loop Detected"},
    {510, "Not Extended"},
    {511, "Network Authentication Required"},
};

// The path below the internal origin; an address outside it has no path, so it gets the home page.
std::string_view path_of(std::string_view uri) {
  const std::size_t cut = uri.find_first_of("?#");
  if (cut != std::string_view::npos) uri = uri.substr(0, cut);
  if (!uri.starts_with(kAppOrigin)) return {};
  return uri.substr(kAppOrigin.size());
}

}  // namespace

void log_to_stderr(std::string_view line) {
  std::string text(line);
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

AssetResponse handle_asset_request(const EmbeddedAssetStore& store, const AssetRequest& request,
                                   std::string_view origin, AssetLog log) {
  AssetResponse response;
  auto resolved = resolve_asset(store, path_of(request.uri));
  if (!resolved) {
    response.status = 500;
    response.headers = {{std::string(kContentType), "text/plain"},
                        {std::string(kAllowOrigin), std::string(origin)}};
    const std::string& text = resolved.error().message;
    if (text.starts_with(kUndecodablePrefix)) log(text);
    response.body.assign(text.begin(), text.end());
    return response;
  }
  ResolvedAsset& asset = resolved.value();
  response.headers = {{std::string(kAllowOrigin), std::string(origin)},
                      {std::string(kContentType), std::string(asset.content_type)}};
  response.body = std::move(asset.bytes);
  return response;
}

std::string_view reason_phrase(std::uint16_t status) {
  for (const Reason& reason : kReasons) {
    if (reason.status == status) return reason.phrase;
  }
  return "OK";
}

bool is_plain_visible_header_value(std::string_view value) {
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte != '\t' && (byte < 0x20 || byte > 0x7E)) return false;
  }
  return true;
}

}  // namespace quorvale
