#pragma once
// One-shot hand-over from the context-creation thread to the main thread. Both hold a
// reference; the thread fills the slot once before it ends, the main thread takes the value
// after the join, when it holds the only reference left.

#include <cassert>
#include <memory>
#include <optional>
#include <utility>

#include "manifest/result.h"

namespace quorvale::host {

template <typename T>
class ResultSlot {
 public:
  void fill(Result<T> result) {
    assert(!content_.has_value());
    content_.emplace(std::move(result));
  }

  [[nodiscard]] bool filled() const { return content_.has_value(); }

  // Both conditions always hold after a completed join.
  [[nodiscard]] static Result<T> take(std::shared_ptr<ResultSlot> slot) {
    assert(slot.use_count() == 1);
    assert(slot->filled());
    return std::move(*slot->content_);
  }

 private:
  std::optional<Result<T>> content_;
};

}  // namespace quorvale::host
