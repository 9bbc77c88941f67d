#pragma once
// GLib and the engine call the shell through C frames, which a C++ exception must never cross
// (std::bad_alloc on a huge address or body, above all). Every callback that runs C++ able to
// throw goes through at_c_boundary.

#include <exception>

namespace quorvale::shell {

// Writes "<what> (<subject>): <reason>" as one line to standard error without allocating;
// the part in brackets only when `subject` is given.
void report_boundary_failure(const char* what, const char* subject, const char* reason) noexcept;

// The value of `body`, or, when it throws anything, the value of `fallback` (which must not throw)
// after the line above.
template <typename Body, typename Fallback>
auto at_c_boundary(const char* what, const char* subject, Body&& body, Fallback&& fallback) noexcept
    -> decltype(body()) {
  try {
    return body();
  } catch (const std::exception& error) {
    report_boundary_failure(what, subject, error.what());
  } catch (...) {
    report_boundary_failure(what, subject, "unknown exception");
  }
  return fallback();
}

}  // namespace quorvale::shell
