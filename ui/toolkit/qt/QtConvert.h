#pragma once
// Conversions between the layer's values and Qt's, in one place.

#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "ui/toolkit/Types.h"
#include "ui/toolkit/rules/KeyRules.h"

class QKeyEvent;
class QLineEdit;

namespace toolkit::qt {

QString ToQt(std::string_view text);
std::string FromQt(const QString& text);

QRect ToQt(const TRect& rect);
TRect FromQt(const QRect& rect);

// The layer's font as Qt draws it: "MS Sans Serif" is the metric-compatible face that Debian's
// fonts-wine ships (loaded on first use), with Liberation Sans behind it.
QFont ToQt(const TFont& font);
TFont FromQt(const QFont& font);
// True when Qt would draw the font's bold like its regular (a face without a bold style).
bool NeedsDrawnBold(const QFont& font);

QIcon ToQt(const TIconImage& image);

// An edit part's text and highlight, positions in characters (Qt counts UTF-16 units).
TEditState EditStateOf(const QLineEdit& edit);
void ApplyEditState(QLineEdit& edit, const TEditState& state);

// The keystroke as the key rules see it (KeyRules.h).
TKeyInput KeyInputOf(const QKeyEvent& event);
// The character a keystroke types, as one byte of the ANSI code page: the control character that
// ControlCharacterOf gives, else a printable character its byte ('?' when the code page lacks it).
// Nothing for keys that type no character (Delete, arrows, Tab, Alt+Backspace ...) and for text of
// more than one character.
std::optional<char> TypedAnsiKey(const QKeyEvent& event);
// The byte's character in Qt's terms.
QString AnsiToQt(char byte);
// Whether the byte is a character the field shows (not a control code).
bool IsPrintableAnsi(char byte);

} // namespace toolkit::qt
