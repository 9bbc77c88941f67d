#!/usr/bin/env bash
# Sets the machine up, builds the application (not the tests) and opens it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" quorvale
echo "run: opening build/quorvale"
exec "$root/build/quorvale"
