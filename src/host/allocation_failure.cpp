#include "host/allocation_failure.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace quorvale::host {
namespace {

thread_local bool t_abort_on_failure = false;

// No allocation here: there is no memory to be had.
[[noreturn]] void abort_allocation(std::size_t size) {
  char line[80];
  const int length =
      std::snprintf(line, sizeof line, "memory allocation of %zu bytes failed\n", size);
  if (length > 0) {
    [[maybe_unused]] const ssize_t written =
        ::write(STDERR_FILENO, line, static_cast<std::size_t>(length));
  }
  std::abort();
}

}  // namespace

AbortOnAllocationFailure::AbortOnAllocationFailure() : outer_(t_abort_on_failure) {
  t_abort_on_failure = true;
}

AbortOnAllocationFailure::~AbortOnAllocationFailure() { t_abort_on_failure = outer_; }

}  // namespace quorvale::host

// The standard allocation functions, replaced so that a failure knows its size. The array, sized,
// and nothrow forms of the standard library end up here or in free().
void* operator new(std::size_t size) {
  for (;;) {
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    if (quorvale::host::t_abort_on_failure) quorvale::host::abort_allocation(size);
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
