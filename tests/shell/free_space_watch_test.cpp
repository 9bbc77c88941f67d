// The storage's write refusal follows the free space of its file system, read through a
// stand-in for the system's query.
#include "shell/free_space_watch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace quorvale::shell {
namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;

TEST(WritesRefused, OnlyAKnownFreeSpaceBelowTheMarginRefuses) {
  struct Case {
    std::optional<std::uint64_t> free_bytes;
    bool refused;
  };
  const Case cases[] = {
      {std::nullopt, false},       // the file system cannot be asked
      {0, true},                   // full
      {kStorageMargin - 1, true},  // one byte short of the largest write
      {kStorageMargin, false},     // exactly room for it
      {5 * kMiB, true},            // room for the quota alone, not for its journal
      {std::uint64_t{1} << 50, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(writes_refused(c.free_bytes), c.refused)
        << (c.free_bytes ? std::to_string(*c.free_bytes) : "unknown");
  }
}

// The readings the stand-in gives, one per query.
class Readings {
 public:
  explicit Readings(std::vector<std::optional<std::uint64_t>> values)
      : values_(std::move(values)) {}
  FreeSpaceQuery query() {
    return [this] { return values_.at(next_++); };
  }

 private:
  std::vector<std::optional<std::uint64_t>> values_;
  std::size_t next_ = 0;
};

TEST(FreeSpaceWatch, ALowDiskIsKnownBeforeTheFirstCheck) {
  Readings readings({1 * kMiB});
  FreeSpaceWatch watch(readings.query());
  EXPECT_TRUE(watch.refused());
}

TEST(FreeSpaceWatch, EachChangeIsReportedOnceAndSpaceThatReturnsAllowsWritesAgain) {
  Readings readings({64 * kMiB, 40 * kMiB, 2 * kMiB, 0, std::nullopt, 0, 40 * kMiB, 40 * kMiB});
  FreeSpaceWatch watch(readings.query());
  ASSERT_FALSE(watch.refused());
  struct Step {
    bool changed;
    bool refused;
  };
  const Step steps[] = {
      {false, false},  // 40 MiB: still room
      {true, true},    // 2 MiB: refused
      {false, true},   // full: no second report
      {true, false},   // unknown: writes go on
      {true, true},    // full again
      {true, false},   // space freed
      {false, false},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(watch.check(), step.changed);
    EXPECT_EQ(watch.refused(), step.refused);
  }
}

}  // namespace
}  // namespace quorvale::shell
