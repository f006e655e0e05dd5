// A portable program lives in folders like Downloads, where a web page can drop a DLL beside it. Windows
// looks for a DLL that is not one of its known DLLs in the program's folder first, so every DLL outside
// that set is loaded here, from the system folder only, and the process is told to do the same for
// every load it makes later on its own (a system DLL bringing in its dependencies, the shell, COM).
#pragma once

#include <windows.h>

#include "win/handles.h"

namespace vemora::win {

// The program's first act: every later load of the process searches the system folder only, and
// never the current directory. Returns false where the system lacks the restriction (an
// unpatched Windows 7), where only the current directory is taken out.
bool RestrictDllSearch();

// Loads a system DLL by its bare name from the system folder, never from anywhere else: null
// when it is not there.
HMODULE LoadSystemLibrary(const wchar_t* name);

// A function of a loaded module by name, as its real type (through void*: GetProcAddress's type
// says nothing of it); null when the module lacks it.
template <typename Function>
Function FindFunction(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// A system DLL held for the owner's lifetime, with its functions looked up by name.
class SystemLibrary {
  public:
    explicit SystemLibrary(const wchar_t* name) : module_(LoadSystemLibrary(name)) {}

    explicit operator bool() const { return static_cast<bool>(module_); }

    // The function, or null when the DLL or the function is missing (an older system).
    template <typename Function>
    Function Find(const char* name) const {
        if (!module_) return nullptr;
        return FindFunction<Function>(module_.get(), name);
    }

  private:
    UniqueModule module_;
};

}  // namespace vemora::win
