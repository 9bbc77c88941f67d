#!/usr/bin/env bash
# Installs what the build and the tests need: Debian packages through apt-get, front-end
# packages through `npm ci` from the lock file. Nothing else is downloaded.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

mapfile -t wanted < <(grep -v -e '^#' -e '^$' "$root/scripts/debian-packages.txt")
command -v node >/dev/null 2>&1 || wanted+=(nodejs npm)

missing=()
for pkg in "${wanted[@]}"; do
  status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
  [ "$status" = "install ok installed" ] || missing+=("$pkg")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# What Vite 8, jsdom 29 and ESLint 10 accept: 20.19 or newer on 20, 22.13 or newer on 22, or 24
# and later (Debian 12's own Node.js is 18).
IFS=. read -r node_major node_minor _ < <(node -p 'process.versions.node')
if ! { [ "$node_major" -eq 20 ] && [ "$node_minor" -ge 19 ]; } &&
   ! { [ "$node_major" -eq 22 ] && [ "$node_minor" -ge 13 ]; } &&
   ! [ "$node_major" -ge 24 ]; then
  echo "setup: the front-end tools need Node.js 20.19 or a later 20, 22.13 or a later 22, or 24" \
    "or newer; found $(node --version)" >&2
  exit 1
fi

# The lock file was written by npm 11, and npm 10 fails to install the bundler from it: an older
# system npm runs npm 11 for this install only and stays as it is.
npm=(npm)
if [ "$(npm --version | cut -d. -f1)" -lt 11 ]; then
  npm=(npx -y npm@11)
fi

web="$root/web"
if [ ! -f "$web/node_modules/.package-lock.json" ] ||
   [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
  (cd "$web" && "${npm[@]}" ci --no-audit --no-fund)
fi
