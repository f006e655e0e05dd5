#!/usr/bin/env bash
# scripts/check-dll-loads.sh against one small source file per case: it must pass the loads that
# name the system folder, an absolute path or data only, and fail every other.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# expected result | source line
cases=(
  'fail|HMODULE m = LoadLibraryW(L"mpr.dll");'
  'fail|HMODULE m = LoadLibraryA("mpr.dll");'
  'fail|HMODULE m = LoadLibrary(TEXT("uxtheme.dll"));'
  'fail|HMODULE m = LoadLibraryW(name.c_str());'
  'fail|HMODULE m = LoadLibraryExW(L"oleacc.dll", nullptr, 0);'
  'fail|HMODULE m = LoadLibraryExA("oleacc.dll", NULL, DONT_RESOLVE_DLL_REFERENCES);'
  'fail|HMODULE m = ::LoadLibraryW (\n    L"version.dll");'
  'fail|// LOAD_LIBRARY_SEARCH_SYSTEM32 in a comment\nHMODULE m = LoadLibraryExW(L"x.dll", nullptr, 0);'
  'pass|HMODULE m = LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);'
  'pass|HMODULE m = LoadLibraryExW(\n    L"oleacc.dll", nullptr,\n    LOAD_LIBRARY_SEARCH_SYSTEM32);'
  'pass|HMODULE m = LoadLibraryExW(Path(f(1), g(2)).c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);'
  'pass|HMODULE m = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);'
  'pass|HMODULE m = LoadLibraryExW(fullPath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);'
  'pass|// LoadLibraryW(L"mpr.dll") is what a careless program does\nHMODULE m = win::LoadSystemLibrary(L"mpr.dll");'
  'pass|/* LoadLibraryA("a.dll") */ HMODULE m = GetModuleHandleW(L"kernel32.dll");'
)
failures=0
for entry in "${cases[@]}"; do
  expected=${entry%%|*}
  source=${entry#*|}
  rm -rf "$dir/src" && mkdir "$dir/src"
  printf '%b\n' "$source" >"$dir/src/load.cpp"
  if "$root/scripts/check-dll-loads.sh" "$dir/src" 2>/dev/null; then got=pass; else got=fail; fi
  if [ "$got" != "$expected" ]; then
    echo "check-dll-loads: expected $expected, got $got for: $source" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "check-dll-loads: every case judged as expected"
