#include "shell/storage_refusal.h"

#include <sys/statvfs.h>

#include <cstdio>

namespace quorvale::shell {
namespace {

// One reading is a single statvfs call, some 20 us measured here: the page waits for it and the
// channel's round trip before each write, which a person never notices.
std::optional<std::uint64_t> free_bytes_of(const std::string& folder) {
  struct statvfs info {};
  if (::statvfs(folder.c_str(), &info) != 0) return std::nullopt;
  return std::uint64_t{info.f_bavail} * info.f_frsize;
}

void say_state(const std::string& folder, bool refused) {
  std::fprintf(stderr, "the disk holding %s %s\n", folder.c_str(),
               refused ? "is nearly full: the pages' storage refuses writes"
                       : "has room again: the pages' storage takes writes");
}

}  // namespace

StorageRefusal::StorageRefusal(const std::string& folder)
    : folder_(folder), watch_([folder] { return free_bytes_of(folder); }) {
  if (watch_.refused()) say_state(folder_, true);
}

bool StorageRefusal::has_room() {
  if (watch_.check()) say_state(folder_, watch_.refused());
  return !watch_.refused();
}

}  // namespace quorvale::shell
