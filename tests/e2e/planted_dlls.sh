#!/usr/bin/env bash
# A DLL dropped beside Vemora.exe must never run. A marker DLL (planted.dll, built with the tests:
# loading it leaves NAME.dll.loaded beside it) is copied beside the program under each name below,
# and Wine is told to prefer such a file to its own (native first, as Windows does for a DLL that is
# not one of its known DLLs). The program starts from that folder, as its current directory too,
# shows its window, opens the folder picker and the list's menu, and no marker may appear.
# Two runs of a small probe around it show the test can see a planted DLL at all: a careless
# LoadLibraryW of each bare name loads the planted file, and the same load made the program's way
# (search restricted first, then the system folder) does not.
#   tests/e2e/planted_dlls.sh BUILD_DIR        (the directory holding Vemora.exe)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(readlink -f "$1")
main='Vemora V2.8(目录监视专家)'
picker='Browse for Folder'
names=(uxtheme mpr oleacc dwmapi version winmm propsys cryptbase netapi32 userenv wtsapi32 msimg32 riched20)

# Where Wine's own loader cannot keep the rule: its user32 imports version.dll, and its comctl32
# delay-loads uxtheme.dll while it starts, both through the search that begins beside the program
# and before the program's first instruction; on Windows user32 is a known DLL whose imports come
# from the system folder. For these names the test shows that a minimal program doing what Vemora
# does (search restricted first, then the system folder only, with comctl32 imported as every
# program using the common controls does) runs the planted file all the same, and leaves them out.
wine_loads_anyway=(version uxtheme)

dir=$(mktemp -d /tmp/vemora-planted-XXXXXX)
on_exit() { rm -rf "$dir"; }
. "$root/tests/e2e/x_display.sh"
x_display_start

fail() { echo "planted DLLs: $*" >&2; exit 1; }
cp "$build/Vemora.exe" "$build/vemora_dll_probe.exe" "$dir/"
run() { (cd "$dir" && "$root/scripts/wine.sh" "$dir/$1" "${@:2}" 2>/dev/null | tr -d '\r'); }
markers() { (cd "$dir" && { ls -- *.loaded 2>/dev/null || true; } | sed 's/\.dll\.loaded$//' | tr 'A-Z' 'a-z' | sort | tr '\n' ' '); }

for name in "${wine_loads_anyway[@]}"; do
  cp "$build/planted.dll" "$dir/$name.dll"
  VEMORA_DLL_OVERRIDES="$name=n,b" run vemora_dll_probe.exe restricted "$name.dll" >/dev/null || true
  [ -f "$dir/$name.dll.loaded" ] ||
    fail "Wine no longer runs a planted $name.dll in a program that restricts the search: plant it for Vemora too"
  rm -f "$dir/$name.dll" "$dir"/*.loaded
done

planted=()
for name in "${names[@]}"; do
  [[ " ${wine_loads_anyway[*]} " == *" $name "* ]] && continue
  planted+=("$name")
  cp "$build/planted.dll" "$dir/$name.dll"
done
overrides=$(IFS=,; echo "${planted[*]}")
export VEMORA_DLL_OVERRIDES="$overrides=n,b"
dlls=("${planted[@]/%/.dll}")

run vemora_dll_probe.exe careless "${dlls[@]}" >/dev/null || true
seen=$(markers)
for name in "${planted[@]}"; do
  [[ " $seen" == *" $name "* ]] || fail "a careless load of $name.dll did not run the planted file (seen: $seen)"
done
rm -f "$dir"/*.loaded

run vemora_dll_probe.exe restricted "${dlls[@]}" >/dev/null || true
[ -z "$(markers)" ] || fail "the program's way of loading still ran the planted $(markers)"

# Vemora as a user meets it: its window, the folder picker, the list's menu.
printf '[Set]\r\n' >"$dir/Vemora.ini"
(cd "$dir" && "$root/scripts/wine.sh" "$dir/Vemora.exe" >/dev/null 2>&1) &
probe() { "$root/scripts/wine.sh" "$build/vemora_e2e_probe.exe" "$@" 2>/dev/null | tr -d '\r'; }
window=$(probe rect "$main") || fail "the main window did not appear (markers: $(markers))"
read -r ex ey ew eh <<<"$(probe rect "$main" Edit)" || fail "no path edit"
xdotool mousemove $((ex + ew + 20)) $((ey + eh / 2)) click 1
probe rect "$picker" >/dev/null || fail "the folder button did not open the picker (markers: $(markers))"
xdotool key Escape
probe wait-gone "$picker" || fail "Escape did not close the picker"
read -r lx ly lw lh <<<"$(probe rect "$main" SysListView32)" || fail "no event list"
xdotool mousemove $((lx + lw / 2)) $((ly + lh / 2)) click 3
# From the build folder: the probe itself must not load what is planted.
"$root/scripts/wine.sh" "$build/vemora_dll_probe.exe" wait-class '#32768' >/dev/null 2>&1 ||
  fail "a right click on the list opened no menu"
xdotool key Escape

seen=$(markers)
[ -z "$seen" ] || fail "Vemora ran the planted $seen"
echo "planted DLLs: with ${planted[*]} planted, Vemora showed its window, the picker and the list menu" \
  "and ran none of them; ${wine_loads_anyway[*]}: Wine runs them in a minimal program that restricts the search too"
