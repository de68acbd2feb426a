#include "calc/NumericText.h"

namespace calc {

namespace {
// Written at start-up and on a settings change, read by the conversions; all on the one GUI
// thread, so it needs no lock.
char currentMark = '.';
}

void SetDecimalMark(char mark)
{
    currentMark = mark;
}

char DecimalMark()
{
    return currentMark;
}

} // namespace calc
