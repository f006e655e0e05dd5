#!/usr/bin/env bash
# How often the idle program wakes up: the context switches of Vemora.exe's process (all its
# threads) per second over SECONDS, with the window shown and then hidden by Ctrl+Alt+M,
# beside an idle plain Win32 window (vemora_win_bench idle) measured over the same seconds.
# The pointer rests outside both windows.
#   bench/idle_wakeups.sh BUILD_DIR [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(readlink -f "$1")
seconds=${2:-10}
caption='Vemora V2.8'

. "$root/tests/e2e/x_display.sh"
x_display_start

# The Linux process of a Windows program: Wine's loader, whose first argument is the program as
# it was started (a Unix path here; a Windows one, Z:\..., when started that way). Other work
# trees run programs of the same name, so the whole path must match, and the wine.sh wrapper
# (first argument "bash") must not.
pid_of() {
  local unix=$1 windows argv0
  windows="Z:${unix//\//\\}"
  for _ in $(seq 300); do
    for dir in /proc/[0-9]*; do
      argv0=$({ tr "\\0" "\\n" <"$dir/cmdline"; } 2>/dev/null | head -n1) || continue
      if [ "$argv0" = "$unix" ] || [ "$argv0" = "$windows" ]; then
        echo "${dir#/proc/}"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# Voluntary and involuntary context switches of every thread of a process.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

# Switches per second of both processes over the same seconds.
measure() {
  local a0 b0 a1 b1
  a0=$(switches "$vemora"); b0=$(switches "$plain")
  sleep "$seconds"
  a1=$(switches "$vemora"); b1=$(switches "$plain")
  awk -v what="$1" -v a=$((a1 - a0)) -v b=$((b1 - b0)) -v s="$seconds" 'BEGIN {
    ratio = b ? sprintf("%.2f", a / b) : (a ? "inf" : "1 (both asleep)")
    printf "idle %-7s Vemora %7.1f /s, plain window %7.1f /s, ratio %s\n", what, a / s, b / s, ratio }'
}

"$root/scripts/wine.sh" "$build/Vemora.exe" >/dev/null 2>&1 &
"$root/scripts/wine.sh" "$build/vemora_win_bench.exe" idle >/dev/null 2>&1 &
x_wait_window "$caption" >/dev/null || { echo "idle: Vemora's window did not appear" >&2; exit 1; }
x_wait_window 'plain idle window' >/dev/null || { echo "idle: the plain window did not appear" >&2; exit 1; }
vemora=$(pid_of "$build/Vemora.exe") || { echo "idle: no process runs $build/Vemora.exe" >&2; exit 1; }
plain=$(pid_of "$build/vemora_win_bench.exe") || { echo "idle: no process runs the plain window" >&2; exit 1; }
xdotool mousemove 1020 760
sleep 2   # start-up work settles
measure shown
xdotool key ctrl+alt+m
for _ in $(seq 200); do
  xdotool search --onlyvisible --name "$caption" >/dev/null 2>&1 || break
  sleep 0.1
done
sleep 1
measure hidden
