// Prints every update of the X screen's pixels as it happens, for benches that time what the
// user sees rather than what the page's thread has handed on:
//   ready                        once it listens
//   <ms> <width> <height>        per updated rectangle, stamped with CLOCK_REALTIME in ms, the
//                                clock a page's performance.timeOrigin + performance.now() reads
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <ctime>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "screen_updates: cannot open the display\n");
    return 1;
  }
  int damage_event = 0;
  int damage_error = 0;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
    std::fprintf(stderr, "screen_updates: the display has no DAMAGE extension\n");
    return 1;
  }
  // Without a compositor every window draws into the screen, so the root window sees it all.
  XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != damage_event + XDamageNotify) continue;
    const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("%.3f %d %d\n",
                static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6,
                notify.area.width, notify.area.height);
    std::fflush(stdout);
  }
}
