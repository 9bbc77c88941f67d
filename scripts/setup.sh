#!/usr/bin/env bash
# Installs what the build and the tests need: Debian packages through apt-get, the project's
# Node.js and npm where scripts/node.sh says so, and the front-end packages through `npm ci` from
# the lock file. Nothing else is downloaded.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/node.sh"

mapfile -t wanted < <(grep -v -e '^#' -e '^$' "$root/scripts/debian-packages.txt")
missing=()
for pkg in "${wanted[@]}"; do
  status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
  [ "$status" = "install ok installed" ] || missing+=("$pkg")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing the Debian packages ${missing[*]}"
  if ! quorvale_apt_install "${missing[@]}"; then
    echo "setup: apt-get could not install the Debian packages (its message is above): mend what" \
      "it names, and run scripts/setup.sh again" >&2
    exit 1
  fi
fi

quorvale_use_node --install

web="$root/web"
if [ ! -f "$web/node_modules/.package-lock.json" ] ||
   [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
  echo "setup: installing the front-end packages into web/node_modules" \
    "(npm ci, about half a minute)"
  if ! (cd "$web" && npm ci --no-audit --no-fund); then
    echo "setup: npm could not install the front-end packages (its message is above): mend what" \
      "it names, and run scripts/setup.sh again" >&2
    exit 1
  fi
fi
