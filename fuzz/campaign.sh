#!/usr/bin/env bash
# A fuzzing campaign that ends by a given time: one target at a time at nice 19, each up to
# RUNS executions or its fair share of the time left, whichever comes first. Targets run in
# the order given (fast ones first), so what a fast one leaves goes to the slower ones.
#   fuzz/campaign.sh END_TIME [TARGET...]     e.g. fuzz/campaign.sh 22:40 fuzz_settings fuzz_bmp
# Needs the build of make fuzz (build/fuzz) and its seeds; writes the full output of each run
# to build/fuzz/logs/TARGET.log and anything it finds to build/fuzz/artifacts/.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
end=$(date -d "$1" +%s) || exit 2
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=($(cd build/fuzz/fuzz && ls fuzz_* | grep -v '\.'))
RUNS=${RUNS:-10000000}
# Undefined behaviour ends the run like a crash (also in a build that would only log it), and
# its report names the whole stack.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
mkdir -p build/fuzz/logs build/fuzz/artifacts
left=${#targets[@]}
for name in "${targets[@]}"; do
  share=$(((end - $(date +%s)) / left - 5))  # a few seconds for start and final stats
  left=$((left - 1))
  if [ "$share" -lt 10 ]; then
    echo "$name: no time left" | tee -a build/fuzz/logs/campaign.txt
    continue
  fi
  mkdir -p "build/fuzz/corpus/$name" "build/fuzz/seeds/$name"
  dirs=("build/fuzz/corpus/$name")
  [ -d "fuzz/corpus/$name" ] && dirs+=("fuzz/corpus/$name")
  dirs+=("build/fuzz/seeds/$name")
  started=$(date +%s)
  nice -n 19 "build/fuzz/fuzz/$name" -runs="$RUNS" -max_total_time="$share" -timeout=30 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$name-" "${dirs[@]}" \
    >"build/fuzz/logs/$name.log" 2>&1
  rc=$?
  log=build/fuzz/logs/$name.log
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  echo "$name rc=$rc limit=${share}s took=$(($(date +%s) - started))s execs=${execs:-?} ${last#*	}" |
    tee -a build/fuzz/logs/campaign.txt
done
