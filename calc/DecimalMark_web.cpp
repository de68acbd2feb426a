// The decimal mark from the browser's language, as Intl.NumberFormat writes 1.5 in it. Under node,
// which has no navigator, the runtime's default locale stands in for the language. (The page's
// backend has the mark read by a worker while the program starts and gives it to the program
// itself: the first number format of a page costs about ten milliseconds.)

#include <emscripten/emscripten.h>

#include "calc/NumericText.h"

// The mark's character code if it is one ASCII character, else 0.
EM_JS(int, kubaturnik_language_decimal_mark, (), {
    try {
        var language = typeof navigator !== "undefined" ? navigator.language : undefined;
        var parts = new Intl.NumberFormat(language).formatToParts(1.5);
        var decimal = parts.find(function(part) { return part.type === "decimal"; });
        var mark = decimal ? decimal.value : "";
        return mark.length === 1 && mark.charCodeAt(0) < 128 ? mark.charCodeAt(0) : 0;
    } catch (e) {
        return 0;
    }
});

namespace calc {

void RefreshDecimalMark()
{
    // A longer mark, or one beyond ASCII, cannot be the one-byte mark: '.' stands in for it.
    const int mark = kubaturnik_language_decimal_mark();
    SetDecimalMark(mark > 0 ? static_cast<char>(mark) : '.');
}

} // namespace calc
