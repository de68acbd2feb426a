// The decimal mark from the Windows regional settings of the running thread's locale.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "calc/NumericText.h"

namespace calc {

namespace {
// The first call is the one at start-up, which reads the locale the thread already has.
bool startedUp = false;
}

void RefreshDecimalMark()
{
    // Step 1: on a refresh the user's default locale becomes the thread's locale.
    if (startedUp)
        SetThreadLocale(LOCALE_USER_DEFAULT);
    startedUp = true;

    // Step 2: the separator into two characters; a longer one does not fit and the call fails.
    char separator[2] = {'\0', '\0'};
    const LCID locale = GetThreadLocale();
    const int written = GetLocaleInfoA(locale, LOCALE_SDECIMAL, separator, 2);

    // Step 3: its first character, or '.' when the call failed.
    SetDecimalMark(written != 0 ? separator[0] : '.');
}

} // namespace calc
