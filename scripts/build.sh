#!/usr/bin/env bash
# Configures and builds the release tree in build/ (the executable is build/quorvale): every
# target, or only those named (scripts/build.sh quorvale).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/node.sh"
quorvale_use_node

echo "build: configuring build/ (Node.js $(node --version) at $(command -v node))"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNODE_EXECUTABLE="$(command -v node)" -DQUORVALE_NPM="$(command -v npm)" \
  -DQUORVALE_NPX="$(command -v npx)"
echo "build: building ${*:-every target} in build/"
targets=()
[ "$#" -eq 0 ] || targets=(--target "$@")
cmake --build "$root/build" "${targets[@]}"
