#include "shell/storage_refusal.h"

#include <sys/statvfs.h>
#include <webkit2/webkit2.h>

#include <cstdio>

#include "shell/c_boundary.h"
#include "shell/page_globals.h"

namespace quorvale::shell {
namespace {

// The margin holds whatever the pages can add between two readings, so the interval only bounds
// how long another program filling the disk goes unseen. No event says that free space changed;
// one reading is a single statvfs call, some 20 us measured here, and four a second cost the main
// loop well under a thousandth of its time.
constexpr unsigned kCheckMilliseconds = 250;

std::optional<std::uint64_t> free_bytes_of(const std::string& folder) {
  struct statvfs info {};
  if (::statvfs(folder.c_str(), &info) != 0) return std::nullopt;
  return std::uint64_t{info.f_bavail} * info.f_frsize;
}

std::string state_source(bool refused) {
  return "window." + std::string(configured::kDiskFullGlobal) + " = " +
         (refused ? "true" : "false") + ";";
}

WebKitUserScript* state_script(const std::string& source) {
  return webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
}

void say_state(const std::string& folder, bool refused) {
  std::fprintf(stderr, "the disk holding %s %s\n", folder.c_str(),
               refused ? "is nearly full: the pages' storage refuses writes"
                       : "has room again: the pages' storage takes writes");
}

}  // namespace

StorageRefusal::StorageRefusal(const std::string& folder)
    : folder_(folder), watch_([folder] { return free_bytes_of(folder); }) {
  script_.reset(state_script(state_source(watch_.refused())));
  if (watch_.refused()) say_state(folder_, true);
  timer_ = g_timeout_add(kCheckMilliseconds, on_tick, this);
}

StorageRefusal::~StorageRefusal() { g_source_remove(timer_); }

void StorageRefusal::attach(WebKitWebView* view) {
  views_.emplace_back(WEBKIT_WEB_VIEW(g_object_ref(view)));
  webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(view),
                                         script_.get());
}

int StorageRefusal::on_tick(void* self) {
  auto& refusal = *static_cast<StorageRefusal*>(self);
  at_c_boundary(
      "the free space could not be passed on", refusal.folder_.c_str(),
      [&] {
        if (refusal.watch_.check()) refusal.publish();
      },
      [] {});
  return G_SOURCE_CONTINUE;
}

// The new script serves every later document, a reload included; the evaluation tells the one
// shown now.
void StorageRefusal::publish() {
  const bool refused = watch_.refused();
  say_state(folder_, refused);
  const std::string source = state_source(refused);
  HeldUserScript next(state_script(source));
  for (const HeldObject<WebKitWebView>& view : views_) {
    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view.get());
    webkit_user_content_manager_remove_script(content, script_.get());
    webkit_user_content_manager_add_script(content, next.get());
    webkit_web_view_evaluate_javascript(view.get(), source.c_str(), -1, nullptr, nullptr, nullptr,
                                        nullptr, nullptr);
  }
  script_ = std::move(next);
}

}  // namespace quorvale::shell
