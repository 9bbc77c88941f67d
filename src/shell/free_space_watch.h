#pragma once
// Whether the pages may write local storage, judged from the free space of the file system that
// holds it. The engine takes a write into memory and puts it on disk later, where a full disk
// fails without the page knowing; so writes are refused while the room left could not hold the
// largest write the storage accepts.

#include <cstdint>
#include <functional>
#include <optional>

namespace quorvale::shell {

// The engine's quota is 5 Mi characters per origin (the application has one), kept as UTF-16: a
// value that fills it takes 10 MiB in the database's journal, measured here, and as much again
// in the database when the journal is folded in. 32 MiB holds that write twice over, with room
// for the journal's own batch: the write a reading lets through and one still in the engine's
// batch both reach the disk.
inline constexpr std::uint64_t kStorageMargin = std::uint64_t{32} * 1024 * 1024;

// The bytes this process may still write on the file system, or nothing when they are unknown.
using FreeSpaceQuery = std::function<std::optional<std::uint64_t>()>;

// Unknown free space refuses nothing: writes go on as they would without the watch.
[[nodiscard]] constexpr bool writes_refused(std::optional<std::uint64_t> free_bytes) {
  return free_bytes.has_value() && *free_bytes < kStorageMargin;
}

class FreeSpaceWatch {
 public:
  // Reads the free space once.
  explicit FreeSpaceWatch(FreeSpaceQuery query);

  [[nodiscard]] bool refused() const { return refused_; }

  // Reads again; true when the decision changed.
  bool check();

 private:
  FreeSpaceQuery query_;
  bool refused_ = false;
};

}  // namespace quorvale::shell
