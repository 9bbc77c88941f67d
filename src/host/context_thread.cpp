#include "host/context_thread.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace quorvale::host {

std::string system_error_text(int error) {
  char buffer[256];
  // GNU strerror_r may return a static text instead of filling the buffer.
  const char* text = strerror_r(error, buffer, sizeof buffer);
  return std::string(text) + " (os error " + std::to_string(error) + ")";
}

namespace detail {

void name_this_thread(const char* name) {
  pthread_setname_np(pthread_self(), name);
  set_current_thread_name(name);
}

void fail_creation(int error, SourceLocation where) {
  fail("unable to create thread with 8MiB stack", system_error_text(error), where);
}

void fail_join(int error, SourceLocation where) {
  fail("failed to join the context thread", system_error_text(error), where);
}

void report_factory_error(const Error& error, SourceLocation where) {
  report_failure("expected a value but the result was an error", error.message, where);
}

void report_exception(const char* what, SourceLocation where) {
  report_failure("unexpected error", what, where);
}

void exit_context_failed() {
  // Direct line, not a failure report: the thread has reported the cause already.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(kContextFailedLine.size()),
               kContextFailedLine.data());
  end_process(kFailureStatus);
}

}  // namespace detail
}  // namespace quorvale::host
