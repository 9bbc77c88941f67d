#!/usr/bin/env bash
# Which Node.js the scripts choose: the tools' version rule, and the machine's Node.js judged
# with the project's own folder left out of the PATH.
#   bash node_choice_test.sh <repository root>
set -euo pipefail
source "$1/scripts/node.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Never the real folder: the checks put their own stand-ins there.
quorvale_node_tools="$work/tools"

fake_node() { # <folder> <version>
  mkdir -p "$1"
  printf '#!/bin/sh\necho %s\n' "$2" >"$1/node"
  chmod +x "$1/node"
}

failures=0
expect() { # <what> <yes|no> <command...>
  local what="$1" expected="$2" got=no
  shift 2
  if "$@"; then got=yes; fi
  if [ "$got" != "$expected" ]; then
    echo "wrong: $what: expected $expected, got $got"
    failures=$((failures + 1))
  fi
}

while read -r version suitable; do
  fake_node "$work/$version" "$version"
  expect "Node.js $version is suitable" "$suitable" quorvale_node_suitable "$work/$version/node"
done <<'CASES'
18.20.4 no
20.18.3 no
20.19.0 yes
21.7.3 no
22.12.0 no
22.13.0 yes
23.11.0 no
24.0.0 yes
26.1.0 yes
CASES
expect "no node at all is suitable" no quorvale_node_suitable "$work/nowhere/node"

own="$quorvale_node_tools/node_modules/.bin"
fake_node "$own" 24.24.0
mkdir -p "$work/empty"
wanted() { # <PATH>
  PATH="$1" quorvale_node_wanted
}
expect "wanted with 18 behind the project's own" yes wanted "$own:$work/18.20.4"
expect "wanted with only the project's own" yes wanted "$own:$work/empty"
expect "wanted with 22.13 behind the project's own" no wanted "$own:$work/22.13.0"
expect "wanted with 18 first and 22.13 later" yes wanted "$work/18.20.4:$work/22.13.0"

# An npm that cannot run (its node is missing) is never used to install: Debian's is asked for,
# and when apt cannot help the set-up stops with what to do, leaving no half-made folder.
mkdir -p "$work/broken"
printf '#!/usr/bin/env quorvale-missing-node\n' >"$work/broken/npm"
chmod +x "$work/broken/npm"
bootstrap_with() { # <PATH>
  (
    quorvale_as_root() { return 1; } # apt cannot help
    PATH="$1:/usr/bin:/bin" quorvale_node_bootstrap 2>"$work/bootstrap.err" >/dev/null
  )
}
expect "a broken npm is not taken" no bootstrap_with "$work/broken"
expect "the refusal says what to do" yes grep -q "apt-get remove nodejs" "$work/bootstrap.err"

mkdir -p "$work/runs"
printf '#!/bin/sh\necho 11.0.0\n' >"$work/runs/npm"
chmod +x "$work/runs/npm"
expect "an npm that runs is taken" yes bootstrap_with "$work/runs"

failing_install() {
  (
    quorvale_node_wanted() { return 1; }
    quorvale_machine_node() { echo /bin/true; }
    quorvale_node_bootstrap() { quorvale_bootstrap_npm=/bin/false; }
    quorvale_node_install >/dev/null 2>&1
  )
}
expect "a failed install succeeds" no failing_install
expect "a failed install leaves its folder" no test -e "$quorvale_node_tools.next"

[ "$failures" -eq 0 ]
