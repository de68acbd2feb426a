// The decimal mark from the user's numeric locale, named by the environment in POSIX order:
// LC_ALL, then LC_NUMERIC, then LANG.

#include <langinfo.h>
#include <locale.h>

#include "calc/NumericText.h"

namespace calc {

namespace {

// The radix character if it is exactly one byte ("," or "."), else '.': a multi-byte UTF-8
// separator such as U+066B cannot be the one-byte mark. nl_langinfo_l never gives a null pointer.
char SingleByteOr(const char* separator, char fallback)
{
    if (separator[0] == '\0' || separator[1] != '\0')
        return fallback;
    return separator[0];
}

} // namespace

void RefreshDecimalMark()
{
    // "" asks for the locale the environment names; the process's own locale is left alone.
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (numeric == static_cast<locale_t>(0)) {
        SetDecimalMark('.');
        return;
    }
    SetDecimalMark(SingleByteOr(nl_langinfo_l(RADIXCHAR, numeric), '.'));
    freelocale(numeric);
}

} // namespace calc
