#!/usr/bin/env bash
# Fails when an executable imports a DLL outside the system's known DLLs.
#   scripts/check-imports.sh EXE...
# Windows loads a known DLL from the system folder only; any other DLL named in the import table is
# looked for beside the executable first, before a line of the program runs, so a file dropped there
# (a portable program lives in Downloads) would run inside it. Everything else is loaded at run time
# from the system folder (src/win/system_library.h). comctl32 is the one exception: the manifest asks
# for version 6, which Windows resolves through its side-by-side store, never through the folder search.
set -euo pipefail
known='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comdlg32|shlwapi|msvcrt|comctl32)\.dll$'
# The 64-bit tools read both 32-bit and 64-bit images.
objdump=$(command -v x86_64-w64-mingw32-objdump || command -v i686-w64-mingw32-objdump)
status=0
for exe in "$@"; do
  dlls=$("$objdump" -p "$exe" | awk '/DLL Name:/{print tolower($3)}' | sort -u)
  [ -n "$dlls" ] || { echo "$exe: no import table read" >&2; status=1; continue; }
  bad=$(grep -Ev "$known" <<<"$dlls" || true)
  if [ -n "$bad" ]; then
    echo "$exe imports DLLs outside the system's known DLLs:" $bad >&2
    status=1
  else
    echo "$exe imports only known system DLLs:" $dlls
  fi
done
exit $status
