// Preloaded into the program being measured: when its web view first finishes loading, writes
// "<CLOCK_MONOTONIC ns> <resident KiB>" to the file named by QUORVALE_PROBE_OUT. The program
// itself is not changed.
#include <dlfcn.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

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

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer) {
  static bool reported = false;
  if (event != WEBKIT_LOAD_FINISHED || reported) return;
  reported = true;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* out = std::getenv("QUORVALE_PROBE_OUT");
  if (out == nullptr) return;
  if (std::FILE* file = std::fopen(out, "w")) {
    std::fprintf(file, "%lld %ld\n",
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, resident_kib());
    std::fclose(file);
  }
}

}  // namespace

extern "C" void webkit_web_view_load_uri(WebKitWebView* view, const gchar* uri) {
  using LoadUri = void (*)(WebKitWebView*, const gchar*);
  static const auto real = reinterpret_cast<LoadUri>(dlsym(RTLD_NEXT, "webkit_web_view_load_uri"));
  static bool watching = false;
  if (!watching) {
    watching = true;
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
  }
  real(view, uri);
}
