/*
 * Answers one request under the internal origin from the embedded store. The query and fragment
 * are cut off, the origin is stripped, and the rest is resolved to an asset. The response always
 * carries the given origin as the allowed origin; a failure becomes a plain-text 500 carrying the
 * failure message. Small helpers give reason phrases and check header values for the shell.
 */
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

// The codes the road and the shell answer with.
constexpr Reason kReasons[] = {
    {200, "OK"},
    {400, "Bad Request"},
    {500, "Internal Server Error"},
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
    const AssetFailure& failure = resolved.error();
    // Both failure kinds answer 500; only the log call below tells them apart.
    response.status = 500;
    response.headers = {{std::string(kContentType), "text/plain"},
                        {std::string(kAllowOrigin), std::string(origin)}};
    // A missing home page is not logged, only a stream that does not decode.
    if (failure.kind == AssetFailure::Kind::Undecodable) log(failure.message);
    response.body.assign(failure.message.begin(), failure.message.end());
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
  // Codes missing from kReasons get "OK" as well, so a new status needs its own entry there.
  return "OK";
}

bool is_plain_visible_header_value(std::string_view value) {
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    // Tab is the only control byte let through; DEL and every byte above 0x7F are rejected, as are
    // all bytes below 0x20.
    if (byte != '\t' && (byte < 0x20 || byte > 0x7E)) return false;
  }
  return true;
}

}  // namespace quorvale
