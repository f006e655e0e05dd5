#!/usr/bin/env bash
# Seeds for the fuzz targets from the project's own files: the skin's description, its packed
# block and its smaller pictures, the values of an INI, names and lines of the daily logs the
# program wrote in its own tests (fuzz/corpus keeps one).
#   fuzz/seeds.sh OUT_DIR SKIN_BUILD_DIR        (make fuzz)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$1
skin=$2
for target in skin_description skin_container bmp settings utf8 event_lines list_sort; do
  mkdir -p "$out/fuzz_$target"
done
cp "$root/skin/vemora.ini" "$out/fuzz_skin_description/vemora.ini"
# The skin target reads a compressed block when its first byte is odd.
{ printf '\001'; cat "$skin/Vemora.skin"; } >"$out/fuzz_skin_container/vemora-skin-block"
for picture in hint hintmask menu menumask buttons; do cp "$skin/$picture.bmp" "$out/fuzz_bmp/$picture.bmp"; done
# Every distinct value of the skin's INI, one a file: numbers, lists, names, colours.
grep -a '=' "$root/skin/vemora.ini" | cut -d= -f2- | tr -d '\r' | sort -u | head -n 400 |
  awk -v dir="$out/fuzz_settings" '{ printf "%s", $0 > (dir "/value-" NR); close(dir "/value-" NR) }'
# Its keys and sections as names, the daily log's lines as a log and as sortable texts.
grep -a '^\[' "$root/skin/vemora.ini" >"$out/fuzz_utf8/sections"
cp "$root/fuzz/corpus/fuzz_event_lines/"* "$out/fuzz_list_sort/"
