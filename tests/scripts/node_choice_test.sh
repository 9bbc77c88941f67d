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

# The npm that starts the install: the first on the PATH that runs, else Debian's, run by Debian's
# node whatever node the PATH has, installed first when missing. apt is a stand-in: it refuses,
# installs Debian's nodejs and npm (into quorvale_debian_bin) or installs an npm that cannot run.
fake_program() { # <path> <text>
  mkdir -p "$(dirname "$1")"
  printf '%s\n' "$2" >"$1"
  chmod +x "$1"
}
fake_program "$work/broken/npm" '#!/usr/bin/env quorvale-missing-node'
ln -s broken "$work/broken-again"
fake_program "$work/runs/npm" $'#!/bin/sh\necho 11.0.0'
fake_program "$work/failing-node/node" $'#!/bin/sh\nexit 1'
fake_program "$work/ci-fails/npm" $'#!/bin/sh\n[ "$1" = --version ] && echo 11.0.0'
quorvale_debian_bin="$work/debian"
# The machine's tools without its node and npm.
mkdir -p "$work/system"
for tool in sh env cat chmod cp cut dirname grep ln mkdir mv readlink rm tail; do
  ln -s "$(command -v "$tool")" "$work/system/$tool"
done
debian_install() { # <its node's exit status>
  fake_program "$work/debian/node" "#!/bin/sh"$'\n'"exit $1"
  fake_program "$work/debian/npm" '#!/usr/bin/env node'
}
bootstrap_with() { # <PATH> <apt: refuses|installs|installs-broken|installed> <nodejs before, or ->
  local fake_apt="$2" fake_nodejs="$3"
  rm -rf "$work/debian"
  [ "$fake_apt" != installed ] || debian_install 0
  (
    PATH="$1"
    quorvale_as_root() {
      case "$*" in
        *"apt-get install"*)
          case "$fake_apt" in
            installs) debian_install 0 ;;
            installs-broken) debian_install 1 ;;
            *) return 100 ;;
          esac ;;
      esac
    }
    dpkg-query() { [ "$fake_nodejs" != - ] && echo "install ok installed $fake_nodejs"; }
    quorvale_node_bootstrap || return 1
    echo "${quorvale_bootstrap_npm[*]//"$work/"/}" >"$work/chosen"
  ) >"$work/bootstrap.out" 2>&1
}
said_last() { # <what> <text> <output>
  expect "$1: ends saying \"$2\"" yes sh -c 'tail -n 1 "$2" | grep -qF "$1"' - "$2" "$3"
}
while IFS='|' read -r what folders apt before chosen said unsaid; do
  case "$what" in "" | "#"*) continue ;; esac
  path=""
  for folder in $folders; do path="$path$work/$folder:"; done
  rm -f "$work/chosen"
  bootstrap_with "$path$work/system" "$apt" "$before" || true
  got="$(cat "$work/chosen" 2>/dev/null || echo none)"
  if [ "$got" != "$chosen" ]; then
    echo "wrong: $what: expected the npm $chosen, got $got"
    failures=$((failures + 1))
  fi
  [ "$unsaid" = - ] ||
    expect "$what: never says \"$unsaid\"" no grep -qF "$unsaid" "$work/bootstrap.out"
  # A failure ends with a line that says what to do next.
  [ "$chosen" != none ] || said_last "$what" "run scripts/setup.sh again" "$work/bootstrap.out"
  [ "$said" = - ] || said_last "$what" "${said//WORK/$work}" "$work/bootstrap.out"
done <<'CASES'
# what|the PATH's folders|apt|nodejs installed before|npm chosen|its last line says|never said
an npm that runs|runs|refuses|-|runs/npm|-|-
a broken npm first and one that runs later|broken runs|refuses|-|runs/npm|-|installing Debian's
a broken npm alone, apt refusing|broken|refuses|-|none|mend or remove the npm at WORK/broken/npm|-
the same broken npm twice on the PATH|broken broken-again|refuses|-|none|the npm at WORK/broken/npm, which|-
no npm, apt refusing, another nodejs installed before|failing-node|refuses|20.20.2-1nodesource1|none|apt-get remove nodejs|-
no npm, apt refusing, no nodejs before|failing-node|refuses|-|none|apt-get could not install|apt-get remove nodejs
Debian's npm with another node first on the PATH|failing-node|installs|-|debian/node debian/npm|-|could not install
Debian's npm there already, outside the PATH|failing-node|installed|-|debian/node debian/npm|-|installing Debian's
Debian's npm installed and not running|failing-node|installs-broken|-|none|Debian's npm does not run|could not install
CASES

# An npm that answers --version may still fail the install: the folder is not left half-made, and
# the message says what to do.
failing_install() {
  (
    quorvale_node_wanted() { return 1; }
    quorvale_machine_node() { echo /bin/true; }
    PATH="$work/ci-fails:$work/system" quorvale_node_install >"$work/install.out" 2>&1
  )
}
expect "a failed install succeeds" no failing_install
expect "a failed install leaves its folder" no test -e "$quorvale_node_tools.next"
said_last "a failed install" "$work/ci-fails/npm" "$work/install.out"
said_last "a failed install" "run scripts/setup.sh again" "$work/install.out"

[ "$failures" -eq 0 ]
