#include "shell/c_boundary.h"

#include <cstdio>

namespace quorvale::shell {

void report_boundary_failure(const char* what, const char* subject, const char* reason) noexcept {
  // The stream's own buffer, no heap: the failure may be the lack of memory.
  flockfile(stderr);
  std::fputs(what, stderr);
  if (subject != nullptr) {
    std::fputs(" (", stderr);
    std::fputs(subject, stderr);
    std::fputc(')', stderr);
  }
  std::fputs(": ", stderr);
  std::fputs(reason, stderr);
  std::fputc('\n', stderr);
  funlockfile(stderr);
  std::fflush(stderr);
}

}  // namespace quorvale::shell
