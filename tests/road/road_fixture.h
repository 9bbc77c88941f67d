/*
 * Helpers shared by the road suites. They hold one store over embedded_asset_table(), built on
 * first use, and add wrappers that look up keys, pass requests through handle_asset_request with
 * kAppOrigin, and read response headers and bodies.
 */
#pragma once
// The fixture store and small helpers shared by the road suites.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "manifest/road/asset_request.h"
#include "manifest/road/asset_road.h"
#include "manifest/road/embedded_asset_store.h"
#include "manifest/road/origin.h"

namespace quorvale::testing {

inline const EmbeddedAssetStore& fixture_store() {
  // A function-local static is built once, on the first call, with thread-safe initialisation, and
  // every suite in the binary shares it.
  static const EmbeddedAssetStore store(embedded_asset_table());
  return store;
}

// Decompressed bytes of a key the fixture holds intact.
inline std::vector<std::uint8_t> stored(std::string_view key) {
  auto found = fixture_store().lookup(key);
  // A miss of either kind gives an empty vector, so an empty result cannot tell a missing key from
  // an empty stored file.
  return found ? std::move(found).value() : std::vector<std::uint8_t>{};
}

// The defaults make a plain GET with no body and no headers; the arguments are moved into the
// AssetRequest.
inline AssetResponse request(std::string uri, std::string method = "GET",
                             std::vector<std::uint8_t> body = {}, HeaderList headers = {}) {
  return handle_asset_request(
      fixture_store(),
      AssetRequest{std::move(method), std::move(uri), std::move(headers), std::move(body)},
      kAppOrigin);
}

inline std::string header(const AssetResponse& response, std::string_view name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return value;
  }
  // The first header whose name matches exactly, case included, wins; "(absent)" marks no match,
  // so a test can compare it like any other value.
  return "(absent)";
}

inline std::string text_of(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

}  // namespace quorvale::testing
