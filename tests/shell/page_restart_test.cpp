// What the window shows after its page's process ends, and the address of the page that offers
// "Reload".
#include "shell/page_restart.h"

#include <gtest/gtest.h>

namespace quorvale::shell {
namespace {

using std::chrono::seconds;
using Clock = RestartPolicy::Clock;

// The route is loaded again on its own only once in a row; the stopped page always comes back,
// after a pause, so its "Reload" is never left without a page to answer it.
TEST(RestartPolicy, OneEndReloadsTheRouteASecondSoonAfterShowsTheStoppedPageWhichAlwaysReturns) {
  struct End {
    int at_seconds;
    DyingPage page;
    RestartAction action;
  };
  const End ends[] = {
      {0, DyingPage::Route, RestartAction::ReloadRoute},
      {30, DyingPage::Route, RestartAction::ReloadRoute},  // long after: a fresh start
      {33, DyingPage::Route, RestartAction::ShowStoppedPage},
      // The stopped page's own process ended, 3 s later and again at once: each time it is
      // shown again after the pause, never left dead and never the route.
      {36, DyingPage::StoppedPage, RestartAction::ShowStoppedPageAfterPause},
      {37, DyingPage::StoppedPage, RestartAction::ShowStoppedPageAfterPause},
      {60, DyingPage::StoppedPage, RestartAction::ShowStoppedPageAfterPause},
      // "Reload" took the user back to the route, which ended again soon.
      {65, DyingPage::Route, RestartAction::ShowStoppedPage},
      // Each end counts as recent for the window after it: one every 9 s stays recent.
      {74, DyingPage::Route, RestartAction::ShowStoppedPage},
      {84, DyingPage::Route, RestartAction::ReloadRoute},  // exactly the window apart
      {93, DyingPage::Route, RestartAction::ShowStoppedPage},
  };
  RestartPolicy policy;
  const Clock::time_point start = Clock::now();
  for (const End& end : ends) {
    EXPECT_EQ(policy.on_ended(start + seconds(end.at_seconds), end.page), end.action)
        << "at " << end.at_seconds << " s";
  }
}

TEST(StoppedPage, CarriesTheShownRouteAsOneQueryValueAndOnlyOfTheApplicationsOrigin) {
  struct Case {
    const char* shown;
    const char* route;
  };
  const Case cases[] = {
      {"quorvale://localhost/suppliers", "/suppliers"},
      {"quorvale://localhost/", "/"},
      {"quorvale://localhost", "/"},
      {"quorvale://localhost?x=1", "/%3Fx%3D1"},
      {"quorvale://localhost/pricing-calculator?product=A%26B&price=1+2#top",
       "/pricing-calculator%3Fproduct%3DA%2526B%26price%3D1%2B2%23top"},
      {"quorvale://localhost/caf\xC3\xA9", "/caf%C3%A9"},
      {"https://example.com/suppliers", "/"},
      {"quorvale://localhost.example.com/suppliers", "/"},
      {"", "/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stopped_page_url(c.shown),
              std::string("quorvale://localhost/page-stopped.html?route=") + c.route)
        << c.shown;
  }
}

TEST(StoppedPage, IsKnownByItsPathWhateverItCarries) {
  EXPECT_TRUE(is_stopped_page(stopped_page_url("quorvale://localhost/quotes")));
  EXPECT_TRUE(is_stopped_page("quorvale://localhost/page-stopped.html"));
  EXPECT_TRUE(is_stopped_page("quorvale://localhost/page-stopped.html#x"));
  EXPECT_FALSE(is_stopped_page("quorvale://localhost/page-stopped.html.txt"));
  EXPECT_FALSE(is_stopped_page("quorvale://localhost/suppliers?route=/page-stopped.html"));
  EXPECT_FALSE(is_stopped_page("https://example.com/page-stopped.html"));
}

}  // namespace
}  // namespace quorvale::shell
