// Placeholder until this backend's grid lands.
#include "ui/toolkit/win32/Win32Backend.h"

#include <cstdlib>

namespace toolkit {

std::unique_ptr<backend::GridPeer> win32::Win32Backend::CreateGrid(backend::WinControlPeer&, const TRect&, backend::GridEvents&)
{
    std::abort();
}

} // namespace toolkit
