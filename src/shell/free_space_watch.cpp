/*
 * Keeps the last refuse-or-allow decision and reports, on each check, only whether a fresh reading
 * flipped it.
 */
#include "shell/free_space_watch.h"

#include <utility>

namespace quorvale::shell {

FreeSpaceWatch::FreeSpaceWatch(FreeSpaceQuery query)
    : query_(std::move(query)), refused_(writes_refused(query_())) {}

bool FreeSpaceWatch::check() {
  const bool refused = writes_refused(query_());
  const bool changed = refused != refused_;
  refused_ = refused;
  return changed;
}

}  // namespace quorvale::shell
