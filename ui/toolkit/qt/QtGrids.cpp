// Placeholder until this backend's grid lands.
#include "ui/toolkit/qt/QtBackend.h"

#include <cstdlib>

namespace toolkit {

std::unique_ptr<backend::GridPeer> qt::QtBackend::CreateGrid(backend::WinControlPeer&, const TRect&, backend::GridEvents&)
{
    std::abort();
}

} // namespace toolkit
