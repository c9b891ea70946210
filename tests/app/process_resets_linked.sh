#!/bin/bash
# Every process reset registered in the app's sources is in the `parlor` binary. A registrar sits
# in a static library; the linker takes an object file from it only when something else in that
# file is used, so a reset kept in a file of its own would silently never run.
# Usage: process_resets_linked.sh SOURCE_DIR PARLOR_BINARY
set -euo pipefail
src=$1
bin=$2
cd "$src"
# The registrar's name carries the line of its PARLOR_PROCESS_RESET, so lines stand for registrations.
registered=$(grep -rn --include='*.cpp' '^PARLOR_PROCESS_RESET(' app engine art framework shell economy online games server \
  | grep -v '^server/cluster/' | grep -v '^server/main.cpp:' | sort)
want=$(cut -d: -f2 <<<"$registered" | sort)
have=$(nm -C "$bin" | sed -n 's/^[0-9a-f]* [bBdD] (anonymous namespace)::parlorProcessReset_\([0-9]*\)$/\1/p' | sort)
if [ -z "$want" ]; then
  echo "no PARLOR_PROCESS_RESET found under $src" >&2
  exit 1
fi
missing=$(comm -23 <(echo "$want") <(echo "$have") || true)
if [ -n "$missing" ]; then
  echo "process resets registered in the sources but not linked into $bin:" >&2
  for line in $missing; do grep ":$line:" <<<"$registered" >&2; done
  exit 1
fi
echo "$(wc -l <<<"$want") process resets, all linked into $(basename "$bin")"
