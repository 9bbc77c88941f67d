#pragma once
// Tells every page, before its first write and again whenever it changes, whether the disk that
// holds local storage is too full to take a write; the pages' storage then refuses each one.

#include <memory>
#include <string>
#include <vector>

#include "shell/free_space_watch.h"
#include "shell/gtk_types.h"
#include "shell/held_ref.h"

namespace quorvale::shell {

class StorageRefusal {
 public:
  // Reads the free space of `folder`'s file system now, then four times a second.
  explicit StorageRefusal(const std::string& folder);
  ~StorageRefusal();
  StorageRefusal(const StorageRefusal&) = delete;
  StorageRefusal& operator=(const StorageRefusal&) = delete;

  // Every document `view` loads from now on starts with the current state.
  void attach(WebKitWebView* view);

 private:
  static int on_tick(void* self);
  void publish();

  std::string folder_;
  FreeSpaceWatch watch_;
  std::vector<HeldObject<WebKitWebView>> views_;
  HeldUserScript script_;
  unsigned timer_ = 0;
};

}  // namespace quorvale::shell
