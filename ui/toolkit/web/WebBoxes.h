#pragma once
// The message boxes as page dialogs (role alertdialog, so that a screen reader reads the text
// when one opens): a caption bar with the caption and a close button, the text, one "OK" button.
// The error box adds the stop sign; the question box has «Да», «Нет» and «Отмена» in place of OK
// (its close button is «Отмена»).

#include <string>
#include <vector>

namespace toolkit::web {

enum class TBoxKind { Information, Error, Question };

// A box's elements in the page's batch.
struct TBoxElements {
    int Dialog = 0;
    int Button = 0;            // "OK" («Да»), which has the focus when the box opens
    std::vector<int> Elements; // all of them, the dialog's among them, let go when it closes
};

TBoxElements BuildBox(const std::string& caption, const std::string& text, TBoxKind kind);

} // namespace toolkit::web
