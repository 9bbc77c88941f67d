#pragma once
// The window shell: turns the application context into the window "main" with its web view and
// runs the event loop. Nothing here exposes GTK; the host sees only plain values.

#include <functional>
#include <string>
#include <utility>

#include "manifest/application_context.h"
#include "manifest/result.h"

namespace quorvale::shell {

// Called once during set-up, after the windows exist; an error fails the set-up.
using SetupHook = std::function<Result<void>()>;

struct Builder {
  std::string invoke_key;  // carried by every page-to-host call of this run
  SetupHook setup_hook;
};

// The builder with the shell's own defaults; its hook does nothing.
inline Builder default_builder(std::string invoke_key) {
  return Builder{std::move(invoke_key), [] { return Result<void>(); }};
}

struct RunEnd {
  // HandedOver: another process runs the application and was asked to show its window.
  // AlreadyRunning: another process holds the user-data folder; `error` is the line to write.
  enum class Kind { Closed, SetupFailed, HandedOver, AlreadyRunning };
  Kind kind = Kind::Closed;
  std::string error;  // why the set-up failed
};

// Runs until the last window has closed (Closed), the set-up has failed (SetupFailed), or it
// finds the application running already (HandedOver, AlreadyRunning); in the last two it opens
// no window and leaves the user-data folder as it was. An error means the application could not
// be built before the event loop started.
Result<RunEnd> run(Builder builder, ApplicationContext context);

}  // namespace quorvale::shell
