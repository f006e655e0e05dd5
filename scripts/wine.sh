#!/usr/bin/env bash
# Runs a Windows program under Wine with the project's private prefix, the Chinese locale
# (ANSI code page 936) and a display: the caller's, or a private Xvfb when there is none.
#   scripts/wine.sh PROGRAM.exe [ARGS...]
#   scripts/wine.sh --arch     prints win32 or win64: the build this host can run
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

# Some hosts run 64-bit user code only (the kernel refuses i386 programs); there the 32-bit
# Wine cannot start, and the tests run the 64-bit build of the same sources.
host_runs_32bit() { /usr/lib/wine/wine --version >/dev/null 2>&1; }

if [ "${1:-}" = "--arch" ]; then
  if host_runs_32bit; then echo win32; else echo win64; fi
  exit 0
fi

export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
export WINEDEBUG=${WINEDEBUG:--all}
# A caller's own overrides (VEMORA_DLL_OVERRIDES) come last, so they win.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${VEMORA_DLL_OVERRIDES:+;$VEMORA_DLL_OVERRIDES}"
if host_runs_32bit; then
  loader=/usr/lib/wine/wine
  export WINEPREFIX=${WINEPREFIX:-$root/build/wineprefix32}
  export WINEARCH=win32
else
  loader=/usr/lib/wine/wine64
  export WINEPREFIX=${WINEPREFIX:-$root/build/wineprefix64}
  export WINELOADER=$loader
fi

if [ "${1:-}" = "--prefix" ]; then
  echo "$WINEPREFIX"
  exit 0
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  "$loader" wineboot -i >/dev/null 2>&1 || true
  # Wine draws the window frames itself, so a bare Xvfb without a window manager shows them.
  "$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
  # Wine draws the caption buttons of plain dialog frames with Marlett, which Debian ships apart (fonts-wine)
  # and this Wine does not look for on its own.
  if [ -f /usr/share/wine/fonts/marlett.ttf ]; then
    ln -sf /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  fi
  /usr/lib/wine/wineserver -w || true
fi

xvfb_pid=
display_file=
cleanup() {
  # Waited for: an Xvfb still ending could take the next run's display with it.
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  [ -n "$display_file" ] && rm -f "$display_file"
  true
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  # A file of this run's own, empty before Xvfb starts: Xvfb writes its display number there
  # once it takes connections. (A file shared by runs could show an earlier run's number
  # before this Xvfb listened, and every window of the run failed.)
  display_file=$(mktemp "${TMPDIR:-/tmp}/vemora-xvfb-XXXXXX")
  Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp >"$display_file" 2>/dev/null &
  xvfb_pid=$!
  # Xvfb may take seconds to start on a loaded machine; without a display every window the
  # program makes would fail, so wait for it and say so when it never comes.
  for _ in $(seq 600); do
    grep -q '^[0-9][0-9]*$' "$display_file" && break
    sleep 0.05
  done
  if ! grep -q '^[0-9][0-9]*$' "$display_file"; then
    echo "wine.sh: Xvfb gave no display within 30 s" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n1 "$display_file")"
fi

set +e
"$loader" "$@"
status=$?
if [ -n "$xvfb_pid" ]; then
  /usr/lib/wine/wineserver -k 2>/dev/null   # the private display goes away with us
  # and the server too, before the next start: one started while it is still ending dies with it
  timeout 30 /usr/lib/wine/wineserver -w 2>/dev/null
fi
exit $status
