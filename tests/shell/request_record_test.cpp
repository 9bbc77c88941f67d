// Which parts handed over by the web view form a request the road may see.
#include "shell/request_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvale::shell {
namespace {

TEST(RequestRecord, RefusesPartsThatDoNotFormARequest) {
  struct Case {
    std::string method;
    std::string uri;
    HeaderList headers;
    bool accepted;
  };
  const Case cases[] = {
      {"GET", "quorvale://localhost/", {{"Accept", "text/html"}}, true},
      {"POST", "quorvale://localhost/api/feedback", {{"Content-Type", "application/json"}}, true},
      {"GET", "quorvale://localhost/", {{"X-Tab", "a\tb"}, {"X-Latin", "caf\xc3\xa9"}}, true},
      {"", "quorvale://localhost/", {}, false},
      {"GE T", "quorvale://localhost/", {}, false},
      {"GET", "", {}, false},
      {"GET", "quorvale://localhost/a b", {}, false},
      {"GET", "quorvale://localhost/", {{"Bad Name", "x"}}, false},
      {"GET", "quorvale://localhost/", {{"X-Split", "a\r\nInjected: yes"}}, false},
      {"GET", "quorvale://localhost/", {{"X-Nul", std::string("a\0b", 3)}}, false},
  };
  for (const Case& test_case : cases) {
    Result<AssetRequest> request =
        make_asset_request(test_case.method, test_case.uri, test_case.headers, {0x7b, 0x7d});
    EXPECT_EQ(request.ok(), test_case.accepted) << test_case.method << " " << test_case.uri;
    if (request.ok()) {
      EXPECT_EQ(request.value().headers, test_case.headers);
      EXPECT_EQ(request.value().body, (std::vector<std::uint8_t>{0x7b, 0x7d}));
    }
  }
}

}  // namespace
}  // namespace quorvale::shell
