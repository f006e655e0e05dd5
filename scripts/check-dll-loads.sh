#!/usr/bin/env bash
# Fails on a DLL load in the sources that may search beside the executable or in the current
# directory: every LoadLibrary, LoadLibraryA and LoadLibraryW, and every LoadLibraryEx whose flags
# name neither the system folder (LOAD_LIBRARY_SEARCH_SYSTEM32), nor an absolute path
# (LOAD_WITH_ALTERED_SEARCH_PATH is documented for absolute paths only), nor a data-only load.
# System DLLs are loaded through src/win/system_library.h.
#   scripts/check-dll-loads.sh [DIR...]      (default: src)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -gt 0 ] || set -- "$root/src"
find "$@" -type f \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -r perl -0777 -ne '
    my $file = $ARGV;
    # Comments say nothing about what the code loads.
    (my $code = $_) =~ s{//[^\n]*|/\*.*?\*/}{ my $c = $&; $c =~ s/[^\n]//g; $c }gse;
    while ($code =~ /\bLoadLibrary(ExA|ExW|Ex|A|W)?\s*\(/g) {
        my ($kind, $start) = ($1 // "", $-[0]);
        my $depth = 1;
        my $pos = pos($code);
        while ($depth > 0 && $pos < length $code) {
            my $c = substr($code, $pos++, 1);
            $depth++ if $c eq "(";
            $depth-- if $c eq ")";
        }
        my $args = substr($code, pos($code), $pos - pos($code) - 1);
        my $line = 1 + (substr($code, 0, $start) =~ tr/\n//);
        my $ok = $kind =~ /^Ex/ && $args =~ /LOAD_LIBRARY_SEARCH_SYSTEM32|LOAD_WITH_ALTERED_SEARCH_PATH|LOAD_LIBRARY_AS_DATAFILE|LOAD_LIBRARY_AS_IMAGE_RESOURCE/;
        next if $ok;
        print STDERR "$file:$line: LoadLibrary$kind($args) may load a DLL planted beside the program; load it with LoadLibraryExW(..., LOAD_LIBRARY_SEARCH_SYSTEM32) (win::LoadSystemLibrary)\n";
        $bad = 1;
    }
    END { exit($bad ? 1 : 0) }
  ' || exit 1
