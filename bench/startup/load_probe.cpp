// Preloaded into the program being measured, which itself is not changed. It writes two lines
// to the file named by QUORVALE_PROBE_OUT, each stamped with CLOCK_MONOTONIC nanoseconds:
//   loaded <ns> <resident KiB>   when the web view first finishes loading
//   ready <ns> <phases as JSON>  when the page's ready point has been painted
// The ready point is the page's performance mark QUORVALE_PROBE_MARK (the home page hydrated),
// or the load event when none is named; "painted" is the end of the frame after it.
#include <dlfcn.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

constexpr char kChannel[] = "quorvaleProbe";

// Runs in the page from its first line. The phases are the page's own marks, the engine's
// navigation and paint timings and its elements' load events, in ms from the navigation's start.
constexpr char kPageScript[] = R"JS((() => {
  const mark = MARK;
  // This engine keeps no resource timings for a custom scheme: the elements' own events instead.
  const seen = {};
  const note = (name) => (seen[name] = performance.now());
  document.addEventListener(
    "load",
    ({ target }) => {
      if (target.tagName === "SCRIPT") note("scriptLoaded");
      else if (target.rel === "stylesheet") note("stylesLoaded");
      else if (target.rel === "modulepreload") note("preloadsLoaded");
    },
    true,
  );
  document.fonts.addEventListener("loadingdone", () => note("fontsLoaded"));
  const reached = () =>
    mark ? performance.getEntriesByName(mark).length > 0 : document.readyState === "complete";
  const collect = (painted) => {
    const phases = { painted };
    const nav = performance.getEntriesByType("navigation")[0];
    if (nav) {
      phases.documentFetched = nav.responseEnd;
      phases.domContentLoaded = nav.domContentLoadedEventEnd;
      phases.loadEvent = nav.loadEventEnd || null;
    }
    Object.assign(phases, seen);
    for (const entry of performance.getEntriesByType("mark")) phases[entry.name] = entry.startTime;
    for (const entry of performance.getEntriesByType("paint")) phases[entry.name] = entry.startTime;
    return phases;
  };
  const report = () =>
    requestAnimationFrame(() =>
      setTimeout(() => {
        const painted = performance.now();
        window.webkit.messageHandlers[CHANNEL].postMessage(JSON.stringify(collect(painted)));
      }, 0),
    );
  const wait = () => {
    if (reached()) return report();
    if (mark) {
      const observer = new PerformanceObserver(() => {
        if (!reached()) return;
        observer.disconnect();
        report();
      });
      observer.observe({ type: "mark" });
    } else {
      window.addEventListener("load", report, { once: true });
    }
  };
  wait();
})();)JS";

long long monotonic_ns() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long resident_kib() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  char line[256];
  long kib = -1;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1) break;
  }
  std::fclose(status);
  return kib;
}

void append_line(const std::string& line) {
  const char* out = std::getenv("QUORVALE_PROBE_OUT");
  if (out == nullptr) return;
  if (std::FILE* file = std::fopen(out, "a")) {
    std::fputs((line + "\n").c_str(), file);
    std::fclose(file);
  }
}

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer) {
  static bool reported = false;
  if (event != WEBKIT_LOAD_FINISHED || reported) return;
  reported = true;
  append_line("loaded " + std::to_string(monotonic_ns()) + " " + std::to_string(resident_kib()));
}

void on_message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
  static bool reported = false;
  const long long now = monotonic_ns();
  if (reported) return;
  reported = true;
  char* phases = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
  append_line("ready " + std::to_string(now) + " " + phases);
  g_free(phases);
}

void watch(WebKitWebView* view) {
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view);
  webkit_user_content_manager_register_script_message_handler(content, kChannel);
  g_signal_connect(content, (std::string("script-message-received::") + kChannel).c_str(),
                   G_CALLBACK(on_message), nullptr);
  const char* mark = std::getenv("QUORVALE_PROBE_MARK");
  std::string source = kPageScript;
  const auto put = [&source](const std::string& name, const std::string& value) {
    source.replace(source.find(name), name.size(), value);
  };
  put("MARK", mark != nullptr && *mark != '\0' ? "\"" + std::string(mark) + "\"" : "null");
  put("CHANNEL", "\"" + std::string(kChannel) + "\"");
  WebKitUserScript* script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

}  // namespace

extern "C" void webkit_web_view_load_uri(WebKitWebView* view, const gchar* uri) {
  using LoadUri = void (*)(WebKitWebView*, const gchar*);
  static const auto real = reinterpret_cast<LoadUri>(dlsym(RTLD_NEXT, "webkit_web_view_load_uri"));
  static bool watching = false;
  if (!watching) {
    watching = true;
    watch(view);
  }
  real(view, uri);
}
