#include "host/failure_report.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace quorvale::host {
namespace {

thread_local std::string t_thread_name;
std::atomic<bool> g_hint_written{false};

bool backtrace_requested() {
  const char* value = std::getenv(std::string(kBacktraceSwitch).c_str());
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

// Paths in reports are relative to the source tree so they read the same on every machine.
std::string_view source_relative(std::string_view file) {
  constexpr std::string_view root = QUORVALE_SOURCE_ROOT;
  if (file.starts_with(root)) file.remove_prefix(root.size());
  return file;
}

}  // namespace

void set_current_thread_name(std::string_view name) { t_thread_name = name; }

std::string_view current_thread_name() {
  return t_thread_name.empty() ? std::string_view("<unnamed>") : std::string_view(t_thread_name);
}

void report_failure(std::string_view message, std::string_view error_text, SourceLocation where) {
  std::string text = "thread '";
  text += current_thread_name();
  text += "' failed at ";
  text += source_relative(where.file_name());
  text += ':' + std::to_string(where.line()) + ':' + std::to_string(where.column()) + ":\n";
  text += message;
  if (!error_text.empty()) {
    text += ": ";
    text += error_text;
  }
  text += '\n';
  // One write so reports of two threads never interleave mid-line. With no stderr it is
  // simply lost.
  std::fwrite(text.data(), 1, text.size(), stderr);

  if (backtrace_requested()) {
    void* frames[64];
    const int depth = backtrace(frames, 64);
    std::fputs("stack backtrace:\n", stderr);
    std::fflush(stderr);
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
  } else if (!g_hint_written.exchange(true)) {
    std::fprintf(stderr, "note: run with `%.*s=1` set in the environment to print a backtrace\n",
                 static_cast<int>(kBacktraceSwitch.size()), kBacktraceSwitch.data());
  }
  std::fflush(stderr);
}

void end_process(int status) {
  std::fflush(stdout);
  std::fflush(stderr);
  // _Exit: the web engine's static objects must not be torn down behind its own processes.
  std::_Exit(status);
}

void fail(std::string_view message, std::string_view error_text, SourceLocation where) {
  report_failure(message, error_text, where);
  end_process(kFailureStatus);
}

}  // namespace quorvale::host
