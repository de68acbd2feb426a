// The decimal mark from the browser's language, as Intl.NumberFormat writes 1.5 in it. The page may
// have a worker read it while the program starts (kubaturnikDecimalMark, index.html): its answer
// is taken when it is for the language of now; while it is on its way, '.' stands in and the page
// reports a change of settings once it has come (it shows the window only then). Under node, which
// has no navigator, the runtime's default locale stands in for the language.

#include <emscripten/emscripten.h>

#include "calc/NumericText.h"

// The mark's character code if it is one ASCII character, else 0; -1 while the page's worker reads it.
EM_JS(int, kubaturnik_language_decimal_mark, (), {
    try {
        var language = typeof navigator !== "undefined" ? navigator.language : undefined;
        var early = typeof kubaturnikDecimalMark !== "undefined" ? kubaturnikDecimalMark : null;
        var mark;
        if (early && early.language === language && early.pending) {
            return -1;
        } else if (early && early.language === language && early.mark !== null) {
            mark = early.mark;
        } else {
            var parts = new Intl.NumberFormat(language).formatToParts(1.5);
            var decimal = parts.find(function(part) { return part.type === "decimal"; });
            mark = decimal ? decimal.value : "";
        }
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
