#pragma once
// Whether the pages may write local storage, judged from the free space of the file system that
// holds it. The engine takes a write into memory and puts it on disk later, where a full disk
// fails without the page knowing; so writes are refused while the room left could not hold the
// largest write the storage accepts.

#include <cstdint>
#include <functional>
#include <optional>

namespace quorvale::shell {

// The engine's quota is 5 MiB per origin, and the application has one origin: its database can
// hold no more than that, and its journal about one such write plus the pages the engine batches
// before folding them in. 16 MiB covers both, with room for the database's own bookkeeping,
// however many writes come between two readings.
inline constexpr std::uint64_t kStorageMargin = std::uint64_t{16} * 1024 * 1024;

// The bytes this process may still write on the file system, or nothing when they are unknown.
using FreeSpaceQuery = std::function<std::optional<std::uint64_t>()>;

// Unknown free space refuses nothing: writes go on as they would without the watch.
[[nodiscard]] constexpr bool writes_refused(std::optional<std::uint64_t> free_bytes) {
  return free_bytes.has_value() && *free_bytes < kStorageMargin;
}

class FreeSpaceWatch {
 public:
  // Reads the free space once, so the first page already knows.
  explicit FreeSpaceWatch(FreeSpaceQuery query);

  [[nodiscard]] bool refused() const { return refused_; }

  // Reads again; true when the decision changed.
  bool check();

 private:
  FreeSpaceQuery query_;
  bool refused_ = false;
};

}  // namespace quorvale::shell
