// Which pages count as the application's own for the page-to-host channel.
#include "shell/page_origin.h"

#include <gtest/gtest.h>

namespace quorvale::shell {
namespace {

// Local needs the scheme quorvale and the host exactly localhost, with any path or query after it;
// a longer host, a port or another scheme is Remote.
TEST(PageOrigin, OnlyTheApplicationsOwnOriginIsLocal) {
  EXPECT_EQ(origin_of_page("quorvale://localhost/"), CallOrigin::Local);
  EXPECT_EQ(origin_of_page("quorvale://localhost"), CallOrigin::Local);
  EXPECT_EQ(origin_of_page("quorvale://localhost/quotes?x=1"), CallOrigin::Local);
  EXPECT_EQ(origin_of_page("quorvale://localhost.example.com/"), CallOrigin::Remote);
  EXPECT_EQ(origin_of_page("quorvale://localhost:8080/"), CallOrigin::Remote);
  EXPECT_EQ(origin_of_page("https://localhost/"), CallOrigin::Remote);
  // An empty address is Remote, so a page of unknown address never counts as local.
  EXPECT_EQ(origin_of_page(""), CallOrigin::Remote);
}

}  // namespace
}  // namespace quorvale::shell
