#include "host/failure_report.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace quorvale::host {
namespace {

thread_local std::string t_thread_name;
std::atomic<bool> g_hint_written{false};

bool backtrace_requested() {
  // The switch's name is a literal, so it ends in a null character.
  const char* value = std::getenv(kBacktraceSwitch.data());
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

// Paths in reports are relative to the source tree so they read the same on every machine.
std::string_view source_relative(std::string_view file) {
  constexpr std::string_view root = QUORVALE_SOURCE_ROOT;
  if (file.starts_with(root)) file.remove_prefix(root.size());
  return file;
}

void write_out(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

// One frame as backtrace_symbols gives it, "module(name+0x1f) [0x...]", with the name
// demangled. Demangling allocates: a frame it cannot do is written as it came.
void write_frame(std::string_view frame) {
  const std::size_t open = frame.find('(');
  const std::size_t plus = frame.find('+', open == std::string_view::npos ? 0 : open);
  char mangled[1024];
  char* demangled = nullptr;
  if (open != std::string_view::npos && plus != std::string_view::npos && plus > open + 1 &&
      plus - open - 1 < sizeof mangled) {
    const std::size_t length = plus - open - 1;
    std::memcpy(mangled, frame.data() + open + 1, length);
    mangled[length] = '\0';
    int status = 0;
    demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  }
  if (demangled == nullptr) {
    write_out(frame);
  } else {
    write_out(frame.substr(0, open + 1));
    write_out(demangled);
    write_out(frame.substr(plus));
    std::free(demangled);
  }
  write_out("\n");
}

// The stack above this function's own frame. backtrace_symbols needs one block of memory;
// without it the frames go out undemangled, straight from the addresses.
[[gnu::noinline]] void write_backtrace() {
  void* frames[65];
  const int depth = backtrace(frames, 65) - 1;
  write_out("stack backtrace:\n");
  char** symbols = backtrace_symbols(frames + 1, depth);
  if (symbols == nullptr) {
    backtrace_symbols_fd(frames + 1, depth, STDERR_FILENO);
    return;
  }
  for (int i = 0; i < depth; ++i) write_frame(symbols[i]);
  std::free(symbols);
}

// The report's first lines as one write, so reports of two threads never interleave mid-line;
// with no memory for that, piece by piece.
void write_heading(std::string_view message, std::string_view error_text, SourceLocation where) {
  const std::string_view file = source_relative(where.file_name());
  char position[48];
  std::snprintf(position, sizeof position, ":%u:%u:\n", static_cast<unsigned>(where.line()),
                static_cast<unsigned>(where.column()));
  const std::string_view pieces[] = {
      "thread '", current_thread_name(),          "' failed at ", file, position,
      message,    error_text.empty() ? "" : ": ", error_text,     "\n"};
  try {
    std::string text;
    for (std::string_view piece : pieces) text += piece;
    write_out(text);
  } catch (const std::bad_alloc&) {
    for (std::string_view piece : pieces) write_out(piece);
  }
}

}  // namespace

void set_current_thread_name(std::string_view name) { t_thread_name = name; }

std::string_view current_thread_name() {
  return t_thread_name.empty() ? std::string_view("<unnamed>") : std::string_view(t_thread_name);
}

void report_failure(std::string_view message, std::string_view error_text, SourceLocation where) {
  // Whatever went through stdio before comes first. With no stderr the report is simply lost.
  std::fflush(stderr);
  write_heading(message, error_text, where);
  if (backtrace_requested()) {
    write_backtrace();
  } else if (!g_hint_written.exchange(true)) {
    write_out("note: run with `");
    write_out(kBacktraceSwitch);
    write_out("=1` set in the environment to print a backtrace\n");
  }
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
