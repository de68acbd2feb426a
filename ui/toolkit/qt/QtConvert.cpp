/*
 * Translates text, rectangles, fonts, icons, edit state and keystrokes between the toolkit's
 * values and Qt's. Text crosses as UTF-8, and edit positions are recounted between code points and
 * UTF-16 units. A key press is reduced by KeyInputOf, then TypedAnsiKey makes it one ANSI byte for
 * the edit field's front; IsPrintableAnsi and AnsiToQt turn the front's answer back into text. The
 * functions keep no state of their own, but the font ones need the QApplication to exist.
 */
#include "ui/toolkit/qt/QtConvert.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>

#include "ui/toolkit/DialogFace.h"
#include "ui/toolkit/rules/AnsiCodePage.h"
#include "ui/toolkit/qt/QtWindowFont.h"

namespace toolkit::qt {

QString ToQt(std::string_view text)
{
    // The length is passed because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text)
{
    return text.toStdString();
}

QRect ToQt(const TRect& rect)
{
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}

TRect FromQt(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QFont ToQt(const TFont& font)
{
    const bool windowFont = font.Name == DialogFaceName;
    // A negative height is the em size; a positive one the cell height, of which the em is about
    // the font's share of ascent plus descent.
    int pixels = font.Height < 0 ? -font.Height : font.Height;
    // Measured at 100 pixels, the probe's height is a percentage of the em: with a height of 116,
    // a cell of 16 gives 16 * 100 / 116 = 13.
    if (font.Height > 0) {
        QFont probe(windowFont ? OutlineSansSerifFamily() : ToQt(font.Name));
        probe.setPixelSize(100);
        pixels = pixels * 100 / std::max(1, QFontMetrics(probe).height());
    }
    // The division can round down to 0, which setPixelSize refuses.
    pixels = std::max(1, pixels);
    QFont qfont = windowFont ? WindowSansSerif(pixels) : font.Name.empty() ? QGuiApplication::font() : QFont(ToQt(font.Name));
    if (!windowFont && font.Height != 0)
        qfont.setPixelSize(pixels);
    // Set explicitly, so that a bold group box's caption font never reaches the controls inside.
    qfont.setWeight(font.Bold ? QFont::Bold : QFont::Normal);
    qfont.setItalic(false);
    qfont.setStyleStrategy(QFont::PreferDefault);
    return qfont;
}

TFont FromQt(const QFont& font)
{
    // pixelSize() is -1 for a font sized in points, so the resolved size is taken instead.
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // Negated to mark an em size: 13 pixels become -13, which ToQt reads back as 13.
    return {FromQt(font.family()), -pixels, font.bold()};
}

bool NeedsDrawnBold(const QFont& font)
{
    if (!font.bold())
        return false;
    // The styles are those of the family actually resolved, not the one asked for; an empty list
    // counts as unknown, not as lacking bold.
    const QStringList styles = QFontDatabase::styles(QFontInfo(font).family());
    return !styles.isEmpty() && std::none_of(styles.begin(), styles.end(), [](const QString& style) {
        return style.contains(QStringLiteral("Bold"), Qt::CaseInsensitive);
    });
}

QIcon ToQt(const TIconImage& image)
{
    QImage picture(image.Width, image.Height, QImage::Format_ARGB32);
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            picture.setPixel(x, y, image.Pixels[static_cast<std::size_t>(y) * image.Width + x]);
    return QIcon(QPixmap::fromImage(picture));
}

namespace {

// Characters (code points) before a UTF-16 position, and back.
int CharactersBefore(const QString& text, int units)
{
    return static_cast<int>(QStringView(text).left(units).toUcs4().size());
}

int UnitsBefore(const QString& text, int characters)
{
    // A surrogate pair advances by two units: in "a", an emoji, "b", 2 characters give 3 units. A
    // count past the end stops at the text's length.
    int units = 0;
    for (int i = 0; i < characters && units < text.size(); ++i)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return units;
}

} // namespace

TEditState EditStateOf(const QLineEdit& edit)
{
    const QString text = edit.text();
    TEditState state{FromQt(text), CharactersBefore(text, edit.cursorPosition()), 0};
    if (edit.hasSelectedText()) {
        // Both ends are converted and then subtracted, since a length in units has no character
        // count by itself: units 1 to 3 around an emoji give start 1, length 1.
        int start = edit.selectionStart();
        int end = start + static_cast<int>(edit.selectedText().size());
        state.SelStart = CharactersBefore(text, start);
        state.SelLength = CharactersBefore(text, end) - state.SelStart;
    }
    return state;
}

void ApplyEditState(QLineEdit& edit, const TEditState& state)
{
    // Equal text is not set again, because setText clears the undo history and moves the cursor.
    const QString text = ToQt(state.Text);
    if (edit.text() != text)
        edit.setText(text);
    int start = UnitsBefore(text, state.SelStart);
    if (state.SelLength > 0)
        edit.setSelection(start, UnitsBefore(text, state.SelStart + state.SelLength) - start);
    else
        edit.setCursorPosition(start);
}

TKeyInput KeyInputOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    TKeyInput input;
    input.Modifiers = (modifiers.testFlag(Qt::ShiftModifier) ? ShiftKey : 0u) |
                      (modifiers.testFlag(Qt::ControlModifier) ? CtrlKey : 0u) |
                      (modifiers.testFlag(Qt::AltModifier) ? AltKey : 0u) |
                      (modifiers.testFlag(Qt::MetaModifier) ? MetaKey : 0u);
    const int key = event.key();
    if (key == Qt::Key_Backspace)
        input.Key = TKeyCode::Backspace;
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        input.Key = TKeyCode::Enter;
    else if (key == Qt::Key_Escape)
        input.Key = TKeyCode::Escape;
    else if (key >= Qt::Key_A && key <= Qt::Key_Z)
        input.Key = LetterKey(static_cast<char>('A' + (key - Qt::Key_A)));
    return input;
}

std::optional<char> TypedAnsiKey(const QKeyEvent& event)
{
    const TKeyInput input = KeyInputOf(event);
    // Asked first, so that a combination with a control character gets it even when Alt is held.
    if (const char control = ControlCharacterOf(input))
        return control;
    const bool ctrl = (input.Modifiers & CtrlKey) != 0;
    const bool alt = (input.Modifiers & AltKey) != 0;
    if (alt && !ctrl)
        return std::nullopt; // a menu key, not a character
    const QString text = event.text();
    // Counted in code points, so a surrogate pair is one character. Input method text arrives with
    // key 0 and is judged by this text alone.
    const std::u32string characters = text.toStdU32String();
    if (characters.size() != 1 || characters[0] < 0x20 || characters[0] == 0x7f)
        return std::nullopt;
    return ToAnsi(characters[0]);
}

QString AnsiToQt(char byte)
{
    char32_t character = FromAnsi(byte);
    return QString::fromUcs4(&character, 1);
}

bool IsPrintableAnsi(char byte)
{
    // Where char is signed, a byte such as 0xE9 would be negative and fail the comparison with
    // 0x20.
    auto code = static_cast<unsigned char>(byte);
    return code >= 0x20 && code != 0x7f;
}

} // namespace toolkit::qt
