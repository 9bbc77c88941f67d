#pragma once
// Memory exhaustion while the context is built ends the process at once with one line naming
// the size that failed, as the runtime's out-of-memory handling does, instead of unwinding into a
// start-up failure. Everywhere else a failed allocation throws std::bad_alloc as usual, and the
// boundaries to C code catch it.

#include <cstddef>

namespace quorvale::host {

// While one exists on a thread, a failed allocation on that thread writes
// "memory allocation of N bytes failed" to standard error and aborts.
class AbortOnAllocationFailure {
 public:
  AbortOnAllocationFailure();
  ~AbortOnAllocationFailure();
  AbortOnAllocationFailure(const AbortOnAllocationFailure&) = delete;
  AbortOnAllocationFailure& operator=(const AbortOnAllocationFailure&) = delete;

 private:
  bool outer_;
};

}  // namespace quorvale::host
