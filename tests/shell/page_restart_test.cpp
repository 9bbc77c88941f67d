// What the window shows after its page's process ends, and the address of the page that offers
// "Reload".
#include "shell/page_restart.h"

#include <gtest/gtest.h>

namespace quorvale::shell {
namespace {

using std::chrono::seconds;
using Clock = RestartPolicy::Clock;

// The route is loaded again on its own only once in a row; the stopped page always comes back,
// so its "Reload" is never left without a page to answer it, but later each time while it keeps
// ending, until the window has been quiet for a while.
TEST(RestartPolicy, ReloadsOnceThenShowsTheStoppedPageWhichReturnsAfterPausesThatGrowWhileItEnds) {
  struct End {
    int at_seconds;
    DyingPage page;
    RestartAction action;
    int pause_seconds;
  };
  constexpr auto Route = DyingPage::Route;
  constexpr auto Stopped = DyingPage::StoppedPage;
  constexpr auto Reload = RestartAction::ReloadRoute;
  constexpr auto Show = RestartAction::ShowStoppedPage;
  constexpr auto Later = RestartAction::ShowStoppedPageAfterPause;
  const End ends[] = {
      {0, Route, Reload, 0},
      {30, Route, Reload, 0},  // long after: a fresh start
      {33, Route, Show, 0},
      // The stopped page's own process ends each time it is back: 1, 2, 4, 8, 16 s, then 30 s at
      // most, never left dead and never the route.
      {36, Stopped, Later, 1},
      {37, Stopped, Later, 2},
      {39, Stopped, Later, 4},
      {43, Stopped, Later, 8},
      {51, Stopped, Later, 16},
      {67, Stopped, Later, 30},
      {97, Stopped, Later, 30},
      // "Reload" took the user back to the route, which ended again soon: the pauses go on.
      {100, Route, Show, 0},
      {101, Stopped, Later, 30},
      // Shown at 131 s, it stayed up 59 s: not yet a quiet spell.
      {190, Stopped, Later, 30},
      // Shown at 220 s, up for a whole minute: the first pause again.
      {280, Stopped, Later, 1},
      {281, Stopped, Later, 2},  // shown at 283 s
      // "Reload" at once; the route ends 2 s later and the stopped page 1 s after: still growing.
      {285, Route, Show, 0},
      {286, Stopped, Later, 4},  // shown at 290 s
      // The route, from a "Reload", stays up over a minute: a fresh start.
      {360, Route, Reload, 0},
      {361, Route, Show, 0},
      {362, Stopped, Later, 1},
      // Each end counts as recent for the window after it: one every 9 s stays recent.
      {420, Route, Reload, 0},
      {429, Route, Show, 0},
      {438, Route, Show, 0},
      {448, Route, Reload, 0},  // exactly the window apart
  };
  RestartPolicy policy;
  const Clock::time_point start = Clock::now();
  for (const End& end : ends) {
    const RestartDecision decision = policy.on_ended(start + seconds(end.at_seconds), end.page);
    EXPECT_EQ(decision.action, end.action) << "at " << end.at_seconds << " s";
    EXPECT_EQ(decision.pause, seconds(end.pause_seconds)) << "at " << end.at_seconds << " s";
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

// The host follows the page's "Reload" when a press comes while that page waits to be shown.
TEST(StoppedPage, ReloadGoesToTheCarriedRouteOnlyWhenItIsAPathOfTheApplication) {
  struct Case {
    std::string stopped;
    const char* target;
  };
  const std::string page = "quorvale://localhost/page-stopped.html";
  const Case cases[] = {
      {stopped_page_url("quorvale://localhost/suppliers"), "quorvale://localhost/suppliers"},
      {stopped_page_url("quorvale://localhost/pricing-calculator?product=A%26B&price=1+2#top"),
       "quorvale://localhost/pricing-calculator?product=A%26B&price=1+2#top"},
      {page + "?route=/quotes%3Ffrom%3Dstop%23top", "quorvale://localhost/quotes?from=stop#top"},
      {page + "?x=1&route=/quotes&route=/staff", "quorvale://localhost/quotes"},
      {page + "?route=/a+b", "quorvale://localhost/a b"},
      {page + "?route=%2F%2Fexample.com%2Fsuppliers", "quorvale://localhost/"},
      {page + "?route=https%3A%2F%2Fexample.com%2F", "quorvale://localhost/"},
      {page + "?route=javascript%3Adocument.title%3D'x'", "quorvale://localhost/"},
      {page + "?route=quotes", "quorvale://localhost/"},
      {page + "#route=/quotes", "quorvale://localhost/"},
      {page, "quorvale://localhost/"},
      {"https://example.com/page-stopped.html?route=/quotes", "quorvale://localhost/"},
  };
  for (const Case& c : cases) EXPECT_EQ(reload_target(c.stopped), c.target) << c.stopped;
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
