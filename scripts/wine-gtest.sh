#!/usr/bin/env bash
# Runs a GoogleTest program under Wine (scripts/wine.sh) and fails unless it ran to its end and
# passed. A test program that crashes under Wine can leave the loader with exit status 0, so
# the status alone would let a crash pass: the summary line GoogleTest prints last must be
# there too.
#   scripts/wine-gtest.sh PROGRAM.exe [ARGS...]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$root/scripts/wine.sh" "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}

if [ "$status" -ne 0 ]; then
  exit "$status"
fi
if grep -q '^\[  FAILED  \]' "$log" || ! grep -q '^\[  PASSED  \]' "$log"; then
  echo "wine-gtest: $(basename "$1") did not run to a passing end (crashed or failed)" >&2
  exit 1
fi
