#!/usr/bin/env bash
# A day of watching, compressed: Vemora watches a folder that receives a steady stream of
# changes (a file created, then deleted, RATE changes a second in all) with auto-save on and
# the list bound lowered so the bound is reached early. Every SAMPLE seconds the window reports
# its private bytes, handles, GDI and USER objects, rows and daily-log lines.
#   bench/soak.sh BUILD_DIR          (make soak)
# SOAK_MINUTES (30), SOAK_RATE (100), SOAK_MAX_ROWS (20000), SOAK_SAMPLE (30) and SOAK_WARMUP
# (minutes before the band is judged; 5, or a third of a shorter run) change the run.
# At the end: a table every 5 minutes, every change checked against the daily log, and the
# spread of memory, handles and GUI objects after the warm-up against a small band. Exits 1
# when a change is missing from the log or a count leaves its band.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
minutes=${SOAK_MINUTES:-30}
rate=${SOAK_RATE:-100}
max_rows=${SOAK_MAX_ROWS:-20000}
sample=${SOAK_SAMPLE:-30}
warmup=${SOAK_WARMUP:-$(awk -v m="$minutes" 'BEGIN { w = m / 3; print (w < 5 ? w : 5) }')}

# A Wine prefix of its own: a wine.sh ending in the shared prefix stops every program there.
export WINEPREFIX=${WINEPREFIX:-$root/build/wineprefix-soak-$("$root/scripts/wine.sh" --arch)}
winpath() { echo "Z:${1//\//\\}"; }
work=$(mktemp -d /tmp/vemora-soak-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/watched" "$work/app"

"$root/scripts/wine.sh" "$build/vemora_win_bench.exe" soak "$(winpath "$work/watched")" "$(winpath "$work/app")\\" \
  "$(winpath "$work/ready")" "$(winpath "$work/done")" "$max_rows" "$sample" >"$work/result" 2>&1 &
bench=$!
for _ in $(seq 600); do [ -e "$work/ready" ] && break; sleep 0.1; done
if [ ! -e "$work/ready" ]; then cat "$work/result"; echo "soak: the watch did not start" >&2; exit 1; fi

echo "soak: $minutes min at $rate changes/s, list bound $max_rows rows, a sample every $sample s"
# The writer keeps to its schedule (change k at k/RATE s) however long one change takes.
changes=$(python3 - "$work/watched" "$((minutes * 60))" "$rate" <<'PY'
import os, sys, time
folder, seconds, rate = sys.argv[1], float(sys.argv[2]), int(sys.argv[3])
start, k = time.monotonic(), 0
while k / rate < seconds:
    delay = start + k / rate - time.monotonic()
    if delay > 0:
        time.sleep(delay)
    path = os.path.join(folder, "soak-%d.txt" % (k // 2))
    if k % 2 == 0:
        open(path, "w").close()
    else:
        os.remove(path)
    k += 1
print(k)
PY
)
: >"$work/done"
wait $bench || { cat "$work/result"; echo "soak: the watch failed" >&2; exit 1; }

samples=$(sed -n 's/^sample: //p' "$work/result")
echo
printf '%7s %12s %8s %6s %6s %8s %10s\n' minute private-KB handles GDI USER rows log-lines
# The first sample at or after each 5-minute mark, and the last: a busy machine can delay samples.
echo "$samples" | awk '
  { row[NR] = $0; t[NR] = $1 }
  END { mark = 0; for (i = 1; i <= NR; i++) if (t[i] >= mark || i == NR) {
          split(row[i], f, " "); printf "%7.1f %12d %8d %6d %6d %8d %10d\n", f[1] / 60, f[2], f[3], f[4], f[5], f[6], f[7]
          while (mark <= t[i]) mark += 300 } }'

# Every change in the log: each name created and deleted appears on exactly two lines.
created=$(((changes + 1) / 2))
cat "$work/app/Log/"*.log | grep -aoE 'soak-[0-9]+\.txt' | sort | uniq -c | awk -v created="$created" -v changes="$changes" '
  { lines += $1; names++; if ($1 != 2) { odd++; if (odd <= 10) list = list sprintf(" %s (%d)", $2, $1) } }
  END { printf "\nlog: %d changes written, %d lines name them (%d names of %d, %d not on exactly two lines)\n",
               changes, lines, names, created, odd
        if (odd) printf "  names not on two lines (lines):%s\n", list }' | tee "$work/log-check"
grep -E '^soak: message' "$work/result" || true

# The band after the warm-up: private bytes within 5% or 2 MB, handles within 10, GUI objects flat.
verdict=$(echo "$samples" | awk -v warm="$(awk -v w="$warmup" 'BEGIN { print w * 60 }')" '
  $1 >= warm { n++; for (c = 2; c <= 5; c++) { if (n == 1 || $c < lo[c]) lo[c] = $c; if (n == 1 || $c > hi[c]) hi[c] = $c } }
  END {
    if (n < 2) { print "band: too few samples after the warm-up"; exit }
    band = hi[2] * 0.05; if (band < 2048) band = 2048
    ok = (hi[2] - lo[2] <= band) && (hi[3] - lo[3] <= 10) && (hi[4] == lo[4]) && (hi[5] == lo[5])
    printf "band after %.1f min (%d samples): private %d-%d KB, handles %d-%d, GDI %d-%d, USER %d-%d: %s\n",
           warm / 60, n, lo[2], hi[2], lo[3], hi[3], lo[4], hi[4], lo[5], hi[5], ok ? "flat" : "NOT FLAT" }')
echo "$verdict"
# "log: CHANGES changes written, LINES lines name them (NAMES names of CREATED, ODD not on ...)"
lines_ok=$(awk '/^log:/ { print ($2 == $5 && $13 == 0) ? 0 : 1 }' "$work/log-check")
if [[ $verdict == *"NOT FLAT"* || $verdict == *"too few"* || $lines_ok != 0 ]]; then exit 1; fi
