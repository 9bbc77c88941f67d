// Process entry of the application. It reads no argument and no setting of its own.

#include <sys/random.h>

#include "host/host.h"

int main() {
  quorvale::host::process_main(quorvale::host::HostSeams{
      .build_context = [] { return quorvale::build_context(); },
      .threads = {},
      .random = getrandom,
      .run_shell = quorvale::shell::run,
  });
}
