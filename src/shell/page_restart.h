#pragma once
// What to show when the page's process ends: the route that was shown, loaded again, unless the
// process ended a moment ago too; then the application's own page that offers "Reload", rather
// than loading in a loop. That page is shown again whenever its own process ends, so the window
// never keeps a "Reload" that nothing answers; but later each time while it keeps ending, since
// every start of a process that dies at once risks the engine's launcher ending the application.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quorvale::shell {

// A stored document of the front end that belongs to no route.
inline constexpr std::string_view kStoppedPagePath = "/page-stopped.html";

// Two ends closer together than this count as a page that cannot stay up.
inline constexpr std::chrono::seconds kRestartWindow{10};

// The pause before the stopped page is shown again after that page's own end: the first, doubled
// with each further end up to the longest, and the first again once no page has ended for the
// quiet spell since the last was shown.
inline constexpr std::chrono::seconds kFirstStoppedPagePause{1};
inline constexpr std::chrono::seconds kLongestStoppedPagePause{30};
inline constexpr std::chrono::seconds kQuietSpell{60};

enum class DyingPage { Route, StoppedPage };
enum class RestartAction { ReloadRoute, ShowStoppedPage, ShowStoppedPageAfterPause };

struct RestartDecision {
  RestartAction action;
  std::chrono::seconds pause{0};  // before the stopped page is shown again; 0 otherwise
};

class RestartPolicy {
 public:
  using Clock = std::chrono::steady_clock;

  RestartDecision on_ended(Clock::time_point now, DyingPage page);

 private:
  std::optional<Clock::time_point> last_end_;
  std::optional<Clock::time_point> last_shown_;  // when the page after the last end came up
  std::chrono::seconds next_pause_ = kFirstStoppedPagePause;
};

// Whether `uri` is the stopped page of the application's origin.
[[nodiscard]] bool is_stopped_page(std::string_view uri);

// The stopped page's address, carrying the route of `shown_uri` (its path, query and fragment)
// for its "Reload"; an address outside the application's origin goes back to "/".
[[nodiscard]] std::string stopped_page_url(std::string_view shown_uri);

// Where the stopped page at `stopped_uri` goes on "Reload", by the page's own rule: the route it
// carries when that is a path of the application's origin, else "/".
[[nodiscard]] std::string reload_target(std::string_view stopped_uri);

}  // namespace quorvale::shell
