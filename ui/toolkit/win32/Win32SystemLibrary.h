#pragma once
// A function of a system library beyond the core ones (the file and print dialogs, dropped files),
// looked up when it is first needed instead of imported, so that the program imports only KERNEL32,
// USER32, GDI32 and msvcrt and a run that never uses it never loads the library.

#include "ui/toolkit/win32/Win32Api.h"

namespace toolkit::win32 {

// Null when the library or the function is missing.
template <class Function>
Function SystemFunction(const wchar_t* library, const char* name)
{
    HMODULE module = GetModuleHandleW(library);
    if (module == nullptr)
        module = LoadLibraryW(library);
    return module == nullptr ? nullptr
                             : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace toolkit::win32
