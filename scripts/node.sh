# Sourced by the scripts (and, for its check, by CMake): which Node.js and npm the front-end
# tools, the scenarios and the benches run on. Node.js is the PATH's own when the tools accept
# it, else the project's pinned one in .tools/node, installed from the npm registry's package of
# the Node.js binary for this machine; npm is always the pinned one there, since the front end's
# lock file wants npm 11. Both are checked against the integrity that scripts/node's lock file
# records. Nothing outside the repository changes, except Debian's nodejs and npm when the
# machine has no npm that runs to start the install with.

quorvale_node_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
quorvale_node_tools="$quorvale_node_root/.tools/node"
# Where Debian's nodejs and npm put node and npm.
quorvale_debian_bin=/usr/bin

# What Vite 8, jsdom 29 and ESLint 10 accept.
quorvale_node_rule="Node.js 20.19 or a later 20, 22.13 or a later 22, or 24 or newer"
quorvale_node_suitable() {
  local version major minor
  version="$("$1" -p 'process.versions.node' 2>/dev/null)" || return 1
  IFS=. read -r major minor _ <<<"$version"
  case "$major" in
    20) [ "$minor" -ge 19 ] ;;
    22) [ "$minor" -ge 13 ] ;;
    *) [ "$major" -ge 24 ] ;;
  esac
}

# The npm registry's package of the Node.js binary for this machine: node-linux-<this>.
quorvale_node_platform() {
  case "$(uname -m)" in
    x86_64) echo x64 ;;
    aarch64 | arm64) echo arm64 ;;
    *) return 1 ;;
  esac
}

quorvale_node_pinned() {
  grep -o "\"$1\": \"[^\"]*\"" "$quorvale_node_root/scripts/node/package.json" | cut -d'"' -f4
}

# The PATH without the project's folder, and the machine's own Node.js on it.
quorvale_machine_path() {
  local path=":$PATH:"
  path="${path//":$quorvale_node_tools/node_modules/.bin:"/:}"
  path="${path#:}"
  echo "${path%:}"
}

quorvale_machine_node() {
  PATH="$(quorvale_machine_path)" command -v node
}

quorvale_node_wanted() {
  local node
  node="$(quorvale_machine_node)" || return 0
  ! quorvale_node_suitable "$node"
}

# Installed as the PATH wants: with Node.js exactly when the PATH has no suitable one.
quorvale_node_installed() {
  local stamp="$quorvale_node_tools/node_modules/.package-lock.json"
  [ -f "$stamp" ] && ! [ "$quorvale_node_root/scripts/node/package-lock.json" -nt "$stamp" ] ||
    return 1
  if quorvale_node_wanted; then
    [ -x "$quorvale_node_tools/node_modules/.bin/node" ]
  else
    ! [ -e "$quorvale_node_tools/node_modules/.bin/node" ]
  fi
}

# An npm that runs: one whose `node` is missing fails only once it is used.
quorvale_npm_runs() { # <command...>
  "$@" --version >/dev/null 2>&1
}

# Every npm on the PATH, in its order, each file once.
quorvale_path_npms() {
  local folder seen=" " real
  local -a folders
  IFS=: read -ra folders <<<"$PATH"
  for folder in "${folders[@]}"; do
    [ -n "$folder" ] && [ -f "$folder/npm" ] && [ -x "$folder/npm" ] || continue
    real="$(readlink -f "$folder/npm")"
    [[ "$seen" == *" $real "* ]] && continue
    seen="$seen$real "
    echo "$folder/npm"
  done
}

quorvale_installed_nodejs() {
  local status version
  read -r _ _ status version < <(dpkg-query -W -f='${Status} ${Version}\n' nodejs 2>/dev/null) ||
    return 1
  [ "$status" = installed ] && echo "$version"
}

# The end of every failure's line: the ways out given, or a suitable Node.js first on the PATH.
quorvale_node_next_step() { # [<way out>...]
  local way out=""
  for way in "$@" "put $quorvale_node_rule with its npm first on the PATH"; do
    out="${out:+$out, or }$way"
  done
  echo "$out, and run scripts/setup.sh again"
}

# The npm to start the install with, in quorvale_bootstrap_npm (a command): the first on the PATH
# that runs, else Debian's, installing Debian's nodejs and npm for it. Debian's npm is run by
# Debian's node, since its `#!/usr/bin/env node` would take the PATH's.
quorvale_node_bootstrap() {
  local npm broken="" mend=()
  while IFS= read -r npm; do
    if quorvale_npm_runs "$npm"; then
      quorvale_bootstrap_npm=("$npm")
      [ -z "$broken" ] || echo "setup: the npm at $broken does not run: using $npm"
      return 0
    fi
    broken="${broken:+$broken and at }$npm"
  done < <(quorvale_path_npms)
  quorvale_bootstrap_npm=("$quorvale_debian_bin/node" "$quorvale_debian_bin/npm")
  if quorvale_npm_runs "${quorvale_bootstrap_npm[@]}"; then
    [ -z "$broken" ] ||
      echo "setup: the npm at $broken does not run: using ${quorvale_bootstrap_npm[*]}"
    return 0
  fi
  local why="" before
  if [ -n "$broken" ]; then
    why=" (the npm at $broken does not run)"
    mend=("mend or remove the npm at $broken, which does not run")
  fi
  echo "setup: installing Debian's nodejs and npm, only to install the project's own$why; on a" \
    "fresh Debian 12 some 355 packages and 147 MB, which stay installed"
  before="$(quorvale_installed_nodejs)" || before=""
  if ! quorvale_apt_install nodejs npm; then
    if [ -n "$before" ]; then
      local stands="remove the nodejs package installed before, version $before, if it is not"
      mend+=("$stands Debian's own and stands in apt's way (apt-get remove nodejs)")
    fi
    echo "setup: no npm that runs, and apt-get could not install Debian's nodejs and npm (its" \
      "message is above): $(quorvale_node_next_step "${mend[@]}")" >&2
    return 1
  fi
  if ! quorvale_npm_runs "${quorvale_bootstrap_npm[@]}"; then
    echo "setup: Debian's npm does not run (${quorvale_bootstrap_npm[*]} --version fails):" \
      "$(quorvale_node_next_step "${mend[@]}")" >&2
    return 1
  fi
}

quorvale_node_install() {
  local platform="" found next="$quorvale_node_tools.next" omit=()
  found="$("$(quorvale_machine_node)" --version 2>/dev/null || echo "no Node.js")"
  if quorvale_node_wanted; then
    if ! platform="$(quorvale_node_platform)"; then
      echo "setup: found $found, and the project provides Node.js for x64 and arm64 only, not" \
        "$(uname -m): $(quorvale_node_next_step)" >&2
      return 1
    fi
    echo "setup: installing Node.js $(quorvale_node_pinned "node-linux-$platform") and npm" \
      "$(quorvale_node_pinned npm) into .tools/node (the PATH has $found)"
  else
    echo "setup: installing npm $(quorvale_node_pinned npm) into .tools/node, for Node.js $found" \
      "from the PATH"
    omit=(--omit=optional)
  fi
  quorvale_node_bootstrap || return 1
  # Into a fresh folder, swapped in once complete: the npm that installs may be the old one.
  rm -rf "$next"
  mkdir -p "$next"
  cp "$quorvale_node_root"/scripts/node/{package.json,package-lock.json,.npmrc} "$next/"
  if ! (cd "$next" && "${quorvale_bootstrap_npm[@]}" ci --no-audit --no-fund --ignore-scripts \
    --loglevel=error "${omit[@]}"); then
    rm -rf "$next"
    echo "setup: ${quorvale_bootstrap_npm[*]} could not install the project's Node.js tools:" \
      "$(quorvale_node_next_step "mend what its message above names")" >&2
    return 1
  fi
  # Not every npm links a command named node, Debian's among them.
  [ -z "$platform" ] || ln -sfn "../node-linux-$platform/bin/node" "$next/node_modules/.bin/node"
  rm -rf "$quorvale_node_tools"
  mv "$next" "$quorvale_node_tools"
}

# Puts the chosen Node.js and the pinned npm first on the PATH; with --install, installs them
# first where they are missing.
quorvale_use_node() {
  if ! quorvale_node_installed; then
    if [ "${1:-}" != --install ]; then
      echo "no Node.js tools in .tools/node for the Node.js on this PATH: run scripts/setup.sh" >&2
      return 1
    fi
    quorvale_node_install || return 1
  fi
  PATH="$quorvale_node_tools/node_modules/.bin:$(quorvale_machine_path)"
  export PATH
}

quorvale_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs Debian's packages, the index brought up to date first.
quorvale_apt_install() { # <package...>
  quorvale_as_root apt-get update &&
    quorvale_as_root env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y --no-install-recommends "$@"
}
