#include "app/win/entry_probe.h"

#include <windows.h>

#include "win/fs_redirection.h"

namespace vemora {

ProbeResult ProbeEntry(const std::wstring& path) {
    // The attributes alone, without a directory search: Wine scans the whole directory for a
    // search, which costs a large directory dearly.
    const win::ScopedRedirectionOff redirectionOff(path);  // the watched folder, not SysWOW64
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return ProbeResult::kMissing;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? ProbeResult::kDirectory : ProbeResult::kFile;
}

}  // namespace vemora
