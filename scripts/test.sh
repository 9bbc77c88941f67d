#!/usr/bin/env bash
# Sets the machine up, builds everything and runs every suite; exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"

# Runs a command and passes its lines on; when it has written nothing for 30 s, says which test
# it is still on, so a long scenario or the fuzz run never looks like a hang.
with_progress() {
  local line="" current="the first test" since=$SECONDS status
  "$@" | while true; do
    if IFS= read -r -t 30 part; then
      line+="$part"
      echo "$line"
      [[ "$line" =~ Start\ +[0-9]+:\ (.+)$ ]] && current="${BASH_REMATCH[1]}" since=$SECONDS
      line=""
    else
      status=$?
      [ "$status" -gt 128 ] || break
      line+="$part"
      echo "test: still running; last started: $current, $((SECONDS - since)) s ago"
    fi
  done
}

jobs="$(nproc)"
echo "test: running the unit, source and install checks ($jobs at a time)"
with_progress ctest --test-dir "$root/build" --output-on-failure -j "$jobs" -LE serial
echo "test: running the real-window scenarios, one at a time (several minutes)"
with_progress ctest --test-dir "$root/build" --output-on-failure -L serial

# The platform-free C++ suites again under ASan + UBSan, and a bounded fuzz run of the road.
echo "test: configuring and building the sanitizer tree in build-sanitize/"
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$root/build-sanitize" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DQUORVALE_SANITIZE=ON -DQUORVALE_WITH_SHELL=OFF -DQUORVALE_WITH_WEB=OFF
cmake --build "$root/build-sanitize"
echo "test: running the C++ suites under the sanitizers and a one-minute fuzz run"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  with_progress ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs" -L "unit|fuzz"
