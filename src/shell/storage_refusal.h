#pragma once
// Answers a page that is about to write local storage whether the disk that holds it has room;
// the pages' storage refuses the write when it has not. Free space is read only when asked, so
// an idle window never wakes for it.

#include <string>

#include "shell/free_space_watch.h"

namespace quorvale::shell {

class StorageRefusal {
 public:
  // Reads the free space of `folder`'s file system once, to say at start when it is low.
  explicit StorageRefusal(const std::string& folder);
  StorageRefusal(const StorageRefusal&) = delete;
  StorageRefusal& operator=(const StorageRefusal&) = delete;

  // Reads the free space now; false while a write could not reach the disk.
  bool has_room();

 private:
  std::string folder_;
  FreeSpaceWatch watch_;
};

}  // namespace quorvale::shell
