#pragma once
// What to show when the page's process ends: the route that was shown, loaded again, unless the
// process ended a moment ago too; then the application's own page that offers "Reload", rather
// than loading in a loop. That page is shown again whenever its own process ends, so the window
// never keeps a "Reload" that nothing answers.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quorvale::shell {

// A stored document of the front end that belongs to no route.
inline constexpr std::string_view kStoppedPagePath = "/page-stopped.html";

// Two ends closer together than this count as a page that cannot stay up.
inline constexpr std::chrono::seconds kRestartWindow{10};

// How long the window waits before it shows the stopped page again after that page's own end:
// the page is local and tiny, and the pause keeps a process that cannot start from being
// started again at once.
inline constexpr std::chrono::seconds kStoppedPagePause{1};

enum class DyingPage { Route, StoppedPage };
enum class RestartAction { ReloadRoute, ShowStoppedPage, ShowStoppedPageAfterPause };

class RestartPolicy {
 public:
  using Clock = std::chrono::steady_clock;

  RestartAction on_ended(Clock::time_point now, DyingPage page);

 private:
  std::optional<Clock::time_point> last_end_;
};

// Whether `uri` is the stopped page of the application's origin.
[[nodiscard]] bool is_stopped_page(std::string_view uri);

// The stopped page's address, carrying the route of `shown_uri` (its path, query and fragment)
// for its "Reload"; an address outside the application's origin goes back to "/".
[[nodiscard]] std::string stopped_page_url(std::string_view shown_uri);

}  // namespace quorvale::shell
