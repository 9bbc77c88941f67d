#include "host/host.h"

#include <cstdio>
#include <exception>
#include <string>

namespace quorvale::host {

void run(HostSeams seams) {
  Result<std::string> key = draw_run_key(seams.random);
  if (!key.ok()) fail("unexpected error", key.error().message);

  // The default builder's hook is the application's: it has nothing to set up.
  shell::Builder builder = shell::default_builder(std::move(key).value());

  ApplicationContext context =
      build_on_context_thread<ApplicationContext>(std::move(seams.build_context), seams.threads);

  Result<shell::RunEnd> end = seams.run_shell(std::move(builder), std::move(context));
  if (!end.ok()) fail("the application failed while running", end.error().message);
  switch (end.value().kind) {
    case shell::RunEnd::Kind::SetupFailed:
      fail("Failed to setup app", end.value().error);
    case shell::RunEnd::Kind::AlreadyRunning:
      // A plain line: nothing failed in this process, it only may not start.
      std::fprintf(stderr, "%s\n", end.value().error.c_str());
      end_process(kFailureStatus);
    case shell::RunEnd::Kind::Closed:
    case shell::RunEnd::Kind::HandedOver:
      end_process(0);
  }
  end_process(0);
}

void process_main(HostSeams seams) {
  set_current_thread_name("main");
  try {
    run(std::move(seams));
  } catch (const std::exception& error) {
    fail("unexpected error", error.what());
  } catch (...) {
    fail("unexpected error", "unknown exception");
  }
}

}  // namespace quorvale::host
