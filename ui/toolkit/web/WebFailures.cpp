/*
 * Raises the clipboard error and runs actions under Guarded, so that callers need no try block.
 */
#include "ui/toolkit/web/WebFailures.h"

#include <stdexcept>

#include "ui/toolkit/Dispatch.h"

namespace toolkit::web {

void ThrowClipboardFailure()
{
    throw std::runtime_error("Cannot open clipboard");
}

void RunGuarded(const std::function<void()>& action) noexcept
{
    Guarded(nullptr, action);
}

} // namespace toolkit::web
