#pragma once
// Plain request and response records between the web view bridge and the request road.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quorvale {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct AssetRequest {
  std::string method;
  std::string uri;
  HeaderList headers;
  std::vector<std::uint8_t> body;
};

struct AssetResponse {
  std::uint16_t status = 200;
  HeaderList headers;
  std::vector<std::uint8_t> body;
};

}  // namespace quorvale
