#include "host/host.h"

#include <exception>
#include <string>

namespace quorvale::host {

void run(HostSeams seams) {
  Result<std::string> key = draw_run_key(seams.random);
  if (!key.ok()) fail("unexpected error", key.error().message);

  shell::Builder builder = shell::default_builder(std::move(key).value());
  // The application's hook: nothing to set up.
  builder.setup_hook = [] { return Result<void>(); };

  ApplicationContext context =
      build_on_context_thread<ApplicationContext>(std::move(seams.build_context), seams.threads);

  Result<shell::RunEnd> end = seams.run_shell(std::move(builder), std::move(context));
  if (!end.ok()) fail("the application failed while running", end.error().message);
  if (end.value().kind == shell::RunEnd::Kind::SetupFailed) {
    fail("Failed to setup app", end.value().error);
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
