#pragma once
// The one place where the layer runs application code for a native event: whatever a handler lets
// escape is caught here and handed to the application's failure report, so that no failure unwinds
// through the backend, and the event loop goes on.

#include <utility>

namespace toolkit {

class TObject;

// Reports the exception being handled (call only inside a catch block). Never throws.
void ReportEscapedFailure(TObject* sender) noexcept;

template <class Action>
void Guarded(TObject* sender, Action&& action) noexcept
{
    try {
        std::forward<Action>(action)();
    } catch (...) {
        ReportEscapedFailure(sender);
    }
}

} // namespace toolkit
