#!/usr/bin/env bash
# A fuzzing campaign that ends by a given time: each target at nice 19 up to RUNS executions
# (10 million) or its fair share of the time left, at most MAX_SECONDS (an hour), whichever
# comes first. JOBS targets run at once (1 by default); targets start in the order given (fast
# ones first), so what a fast one leaves goes to the slower ones.
#   fuzz/campaign.sh END_TIME [TARGET...]     e.g. fuzz/campaign.sh 22:40 fuzz_settings fuzz_bmp
#   JOBS=3 fuzz/campaign.sh "2026-12-14 05:00"
# A clock time already past today means that time tomorrow; a full date in the past is refused.
# Needs the build of make fuzz (build/fuzz) and its seeds; writes the full output of each run
# to build/fuzz/logs/TARGET.log and anything it finds to build/fuzz/artifacts/.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
[ $# -ge 1 ] || { echo "usage: fuzz/campaign.sh END_TIME [TARGET...]" >&2; exit 2; }
end=$(date -d "$1" +%s) || exit 2
if [ "$end" -le "$(date +%s)" ]; then
  if [[ "$1" =~ ^[0-9]{1,2}:[0-9]{2}(:[0-9]{2})?$ ]]; then
    end=$(date -d "tomorrow $1" +%s) || exit 2
  else
    echo "campaign: $1 is past" >&2
    exit 2
  fi
fi
echo "campaign: until $(date -d "@$end" '+%F %T')"
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=($(cd build/fuzz/fuzz && ls fuzz_* | grep -v '\.'))
RUNS=${RUNS:-10000000}
JOBS=${JOBS:-1}
MAX_SECONDS=${MAX_SECONDS:-3600}
# Undefined behaviour ends the run like a crash (also in a build that would only log it), and
# its report names the whole stack.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
mkdir -p build/fuzz/logs build/fuzz/artifacts

run_target() {
  local name=$1 share=$2
  mkdir -p "build/fuzz/corpus/$name" "build/fuzz/seeds/$name"
  local dirs=("build/fuzz/corpus/$name")
  [ -d "fuzz/corpus/$name" ] && dirs+=("fuzz/corpus/$name")
  dirs+=("build/fuzz/seeds/$name")
  local started log=build/fuzz/logs/$name.log
  started=$(date +%s)
  nice -n 19 "build/fuzz/fuzz/$name" -runs="$RUNS" -max_total_time="$share" -timeout=30 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$name-" "${dirs[@]}" >"$log" 2>&1
  local rc=$?
  local execs last
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  echo "$name rc=$rc limit=${share}s took=$(($(date +%s) - started))s execs=${execs:-?} ${last#*	}" |
    tee -a build/fuzz/logs/campaign.txt
}

left=${#targets[@]}
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n; done
  # The time left is shared by the targets still to start, JOBS of them at a time; a few
  # seconds go to start-up and final stats.
  remaining=$((end - $(date +%s)))
  slots=$((left < JOBS ? left : JOBS))
  share=$((remaining * slots / left - 5))
  [ "$share" -le "$MAX_SECONDS" ] || share=$MAX_SECONDS
  left=$((left - 1))
  if [ "$share" -lt 10 ]; then
    echo "$name: no time left" | tee -a build/fuzz/logs/campaign.txt
    continue
  fi
  run_target "$name" "$share" &
done
wait
