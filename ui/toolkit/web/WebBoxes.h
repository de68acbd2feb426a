#pragma once
// The message boxes as page dialogs (role alertdialog, so that a screen reader reads the text
// when one opens): a caption bar with the caption and a close button, the text, one "OK" button.
// The error box adds the stop sign; the question box has «Да», «Нет» and «Отмена» in place of OK
// (its close button is «Отмена»).

#include <emscripten/val.h>

#include <string>

namespace toolkit::web {

enum class TBoxKind { Information, Error, Question };

struct TBoxElements {
    emscripten::val Dialog;
    emscripten::val Button;  // "OK" («Да»), which has the focus when the box opens
};

TBoxElements BuildBox(const std::string& caption, const std::string& text, TBoxKind kind);

} // namespace toolkit::web
