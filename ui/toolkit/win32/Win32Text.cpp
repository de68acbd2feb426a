/*
 * Converts strings by way of UTF-16: Decode and Encode do the work, and UTF-8 and ANSI reach each
 * other only through the wide form. Edit selections need a second conversion, since the control
 * counts UTF-16 units while TEditState counts code points. CharactersIn and UnitsOf translate
 * between the two, against the same wide text that is read from or written to the control. No
 * state is kept between calls.
 */
#include "ui/toolkit/win32/Win32Text.h"

#include <algorithm>
#include <vector>

namespace toolkit::win32 {

namespace {

std::wstring Decode(UINT codePage, std::string_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    // The first call only measures, the second fills. With an explicit size no terminator is
    // expected or counted, so the views need not end in a null.
    const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string Encode(UINT codePage, std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    // UTF-8 takes no default character (the call would fail with one).
    const char* fallback = codePage == CP_UTF8 ? nullptr : "?";
    const int length = WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, fallback, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), size, text.data(), length, fallback, nullptr);
    return text;
}

bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Characters (code points) in the first `units` UTF-16 units of `text`, and the reverse.
int CharactersIn(std::wstring_view text, int units)
{
    units = std::clamp(units, 0, static_cast<int>(text.size()));
    int characters = 0;
    for (int i = 0; i < units; ++i)
        if (!IsLowSurrogate(text[static_cast<std::size_t>(i)]))
            ++characters;
    return characters;
}

// Never stops inside a surrogate pair: the inner loop takes the low half along with its high half.
// For the units 'a', high, low, 'b' and 2 characters, 'a' leaves 1, the pair leaves 0, and the
// result is 3. A count past the end gives the whole size, a negative one 0.
int UnitsOf(std::wstring_view text, int characters)
{
    int units = 0;
    const int size = static_cast<int>(text.size());
    for (; units < size && characters > 0; ++units) {
        if (!IsLowSurrogate(text[static_cast<std::size_t>(units)]))
            --characters;
        while (units + 1 < size && IsLowSurrogate(text[static_cast<std::size_t>(units + 1)]))
            ++units;
    }
    return units;
}

std::wstring WideWindowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    // One more unit than the length, for the terminator that GetWindowTextW writes but does not
    // count.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, buffer.data(), length + 1);
    return std::wstring(buffer.data(), static_cast<std::size_t>(std::max(copied, 0)));
}

} // namespace

std::wstring ToWide(std::string_view utf8) { return Decode(CP_UTF8, utf8); }
std::string FromWide(std::wstring_view wide) { return Encode(CP_UTF8, wide); }
std::string ToAnsi(std::string_view utf8) { return Encode(CP_ACP, ToWide(utf8)); }
std::string FromAnsi(std::string_view ansi) { return FromWide(Decode(CP_ACP, ansi)); }

char AnsiByteOf(wchar_t character)
{
    const std::string byte = Encode(CP_ACP, std::wstring_view(&character, 1));
    // A double-byte code page can yield two bytes for one character, which a single char cannot
    // hold.
    return byte.size() == 1 ? byte[0] : '?';
}

wchar_t WideOfAnsiByte(char byte)
{
    const std::wstring wide = Decode(CP_ACP, std::string_view(&byte, 1));
    return wide.size() == 1 ? wide[0] : L'?';
}

std::string WindowText(HWND window)
{
    return FromWide(WideWindowText(window));
}

TEditState EditStateOf(HWND edit)
{
    const std::wstring text = WideWindowText(edit);
    DWORD start = 0, end = 0;
    // The positions come through the pointers because the message's return value has only 16 bits
    // for each.
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const int first = CharactersIn(text, static_cast<int>(start));
    const int last = CharactersIn(text, static_cast<int>(end));
    return {FromWide(text), first, std::max(last - first, 0)};
}

void SetEditState(HWND edit, const TEditState& state)
{
    const std::wstring text = ToWide(state.Text);
    // Setting the text resets the control's selection and raises a change notification, so equal
    // text is left alone. The selection is set afterwards for the same reason.
    if (WideWindowText(edit) != text)
        SetWindowTextW(edit, text.c_str());
    const int start = UnitsOf(text, state.SelStart);
    const int end = UnitsOf(text, state.SelStart + state.SelLength);
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

} // namespace toolkit::win32
