#!/usr/bin/env bash
# Installs what is missing, builds Parlor and opens it in a window. Extra arguments go to parlor.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target parlor
exec ./build/bin/parlor "$@"
