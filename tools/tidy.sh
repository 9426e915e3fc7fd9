#!/usr/bin/env bash
# Runs clang-tidy (Debian's package of that name) over src/, server/ and tools/, or over the given
# sources. It prints nothing when all is well. JOBS limits how many run at once.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh
command -v clang-tidy >/dev/null || fail "Install clang-tidy first."

cmake --preset debug --log-level=WARNING >/dev/null
if (($#)); then printf '%s\0' "$@"; else find src server tools -name '*.cpp' -print0; fi |
  xargs -0 -n 1 -P "${JOBS:-$(job_count)}" clang-tidy -p build-debug --quiet 2>&1 |
  sed -E '/^[0-9]+ warnings? generated\.$/d'
