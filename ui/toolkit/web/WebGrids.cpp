// Placeholder until this backend's grid lands.
#include "ui/toolkit/web/WebBackend.h"

#include <cstdlib>

namespace toolkit {

std::unique_ptr<backend::GridPeer> web::WebBackend::CreateGrid(backend::WinControlPeer&, const TRect&, backend::GridEvents&)
{
    std::abort();
}

} // namespace toolkit
