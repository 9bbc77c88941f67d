// Which addresses are the application's own, and how they split after its origin.
#include "shell/app_address.h"

#include <gtest/gtest.h>

#include <optional>

namespace quorvale::shell {
namespace {

// Only the lowercase scheme quorvale with the host exactly localhost splits; a longer host, a
// port, userinfo, another scheme or an empty string gives nullopt. The path ends at the first "?"
// or "#", and it can be empty or start with "//".
TEST(AppAddress, OnlyTheOwnOriginSplitsIntoPathAndTheRest) {
  struct Case {
    const char* uri;
    std::optional<AppAddress> parts;
  };
  const Case cases[] = {
      {"quorvale://localhost/", AppAddress{"/", ""}},
      {"quorvale://localhost", AppAddress{"", ""}},
      {"quorvale://localhost?x=1", AppAddress{"", "?x=1"}},
      {"quorvale://localhost#top", AppAddress{"", "#top"}},
      {"quorvale://localhost/quotes?x=1#top", AppAddress{"/quotes", "?x=1#top"}},
      {"quorvale://localhost/a#b?c", AppAddress{"/a", "#b?c"}},  // a "?" in the fragment
      {"quorvale://localhost//example.com/", AppAddress{"//example.com/", ""}},
      {"quorvale://localhost.example.com/", std::nullopt},
      {"quorvale://localhost:8080/", std::nullopt},
      {"quorvale://localhost@example.com/", std::nullopt},
      {"https://localhost/", std::nullopt},
      {"QUORVALE://localhost/", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uri);
    const std::optional<AppAddress> parts = app_address(c.uri);
    // ASSERT stops at the first case whose presence differs, because the lines below dereference
    // both optionals.
    ASSERT_EQ(parts.has_value(), c.parts.has_value());
    if (!parts) continue;
    EXPECT_EQ(parts->path, c.parts->path);
    EXPECT_EQ(parts->rest, c.parts->rest);
  }
}

}  // namespace
}  // namespace quorvale::shell
