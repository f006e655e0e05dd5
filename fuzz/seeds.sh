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
# The skin's description in pieces the target takes whole (it skips long texts): the sections
# before the record lists, then each record alone in a list of one.
awk -v dir="$out/fuzz_skin_description" '
  { sub(/\r$/, "") }
  /^\[/ { name = toupper(substr($0, 2, length($0) - 2)); order[++n] = name; next }
  name != "" && $0 != "" { text[name] = text[name] $0 "\r\n" }
  name ~ /^SKIN(OBJECTS|CONTROLS)$/ && $0 ~ /^[0-9]+=/ {
    entry = substr($0, index($0, "=") + 1)
    list[++records] = name; record[records] = entry
  }
  END {
    for (i = 1; i <= n; ++i) {
      if (order[i] == "SKINOBJECTS") break
      printf "[%s]\r\n%s\r\n", order[i], text[order[i]] > (dir "/head")
    }
    for (r = 1; r <= records; ++r) {
      section = toupper(substr(record[r], 1, index(record[r], ":") - 1))
      file = dir "/record-" r
      printf "[%s]\r\ncount=1\r\n0=%s\r\n\r\n[%s]\r\n%s", list[r], record[r], section, text[section] > file
      close(file)
    }
  }' "$root/skin/vemora.ini"
# The skin target reads a compressed block when its first byte is odd.
{ printf '\001'; cat "$skin/Vemora.skin"; } >"$out/fuzz_skin_container/vemora-skin-block"
for picture in hint hintmask menu menumask buttons; do cp "$skin/$picture.bmp" "$out/fuzz_bmp/$picture.bmp"; done
# Every distinct value of the skin's INI, one a file: numbers, lists, names, colours.
grep -a '=' "$root/skin/vemora.ini" | cut -d= -f2- | tr -d '\r' | sort -u | head -n 400 |
  awk -v dir="$out/fuzz_settings" '{ printf "%s", $0 > (dir "/value-" NR); close(dir "/value-" NR) }'
# Its keys and sections as names, the daily log's lines as a log and as sortable texts.
grep -a '^\[' "$root/skin/vemora.ini" >"$out/fuzz_utf8/sections"
cp "$root/fuzz/corpus/fuzz_event_lines/"* "$out/fuzz_list_sort/"
