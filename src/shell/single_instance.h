#pragma once
// One instance of the application per session: the first launch owns the identifier on the
// session bus, and a later one only asks it to show its window.

#include <string>

#include "shell/gtk_types.h"
#include "shell/held_ref.h"

namespace quorvale::shell {

class SingleInstance {
 public:
  // Registers `identifier`; `unique` off (automation) never claims it, so a copy the user starts
  // cannot take over a test session, nor a test session the user's copy. Without a session bus
  // GLib registers this process as a local, non-unique instance, so it counts as the first: the
  // folder's lock alone guards the profile then.
  SingleInstance(const std::string& identifier, bool unique);
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Another process owns the identifier.
  [[nodiscard]] bool secondary() const { return secondary_; }

  // Asks the owner to present its windows; returns once the request has been sent.
  void activate_primary();

 private:
  HeldObject<GApplication> application_;
  bool secondary_ = false;
};

}  // namespace quorvale::shell
