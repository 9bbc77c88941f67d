#pragma once
// The host's control path from process entry to the shell's event loop, with every dependency
// passed in so a test build can replace the context factory, the thread calls, the random
// source and the shell.

#include <functional>

#include "host/context_thread.h"
#include "host/run_key.h"
#include "manifest/application_context.h"
#include "shell/shell.h"

namespace quorvale::host {

using ShellRun = std::function<Result<shell::RunEnd>(shell::Builder, ApplicationContext)>;

struct HostSeams {
  Factory<ApplicationContext> build_context;
  ThreadApi threads;
  RandomSource random = nullptr;
  ShellRun run_shell;
};

// Builds the context on its own thread, hands it to the shell and ends the process: status 0
// once the last window has closed, 101 on every failure.
[[noreturn]] void run(HostSeams seams);

// The process entry's work: names the main thread for reports and runs inside the failure
// boundary that turns an escaping exception into status 101.
[[noreturn]] void process_main(HostSeams seams);

}  // namespace quorvale::host
