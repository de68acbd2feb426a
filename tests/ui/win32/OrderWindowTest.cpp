// The order window's needs of the Win32 backend under Wine: its face with the order's signs, the
// grid's row descriptions, the question box, the file dialogs, the clipboard's HTML, files dropped
// on a form, and the pages drawn as the printer gets them (into enhanced metafiles: Wine has no
// printer here).

#include <gtest/gtest.h>

#include "ui/toolkit/win32/Win32Api.h"

#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "Form1Session.h"
#include "ui/app/Unit2.h"
#include "ui/toolkit/win32/Win32Printing.h"
#include "ui/toolkit/win32/Win32Text.h"

namespace {

using namespace win32test;
using toolkit::win32::ToWide;

constexpr const wchar_t* QuestionBoxClass = L"KubaturnikQuestionBox";

// The order window shown, with one line of the editor's defaults.
void ShowOrderWithOneLine()
{
    // The command that opens the order window is taken to be the last entry of Form1's system
    // menu. Its identifier is sent as WM_SYSCOMMAND, as a choice from the menu would arrive.
    HMENU menu = GetSystemMenu(HandleOf(Form1), FALSE);
    SendMessageW(HandleOf(Form1), WM_SYSCOMMAND, GetMenuItemID(menu, GetMenuItemCount(menu) - 1), 0);
    Pump();
    ASSERT_NE(Form2, nullptr);
    Form2->StartNewOrder(); // without the question about unsaved changes
    // Called directly, with no sender, to add the line that the row count below confirms.
    Form2->Button1Click(nullptr);
    Pump();
    ASSERT_EQ(Form2->Grid1->RowCount(), 1);
}

// ---- The face --------------------------------------------------------------------------------

TEST_F(Form1Case, TheOrderWindowsFaceDrawsTheOrdersSignsAtTheLayoutsTextHeight)
{
    ShowOrderWithOneLine();
    for (const toolkit::TControl* control : std::initializer_list<const toolkit::TControl*>{
             Form2->Label6, Form2->Grid1, Form2->Label12}) {
        HWND window = HandleOf(control);
        HDC dc = GetDC(window);
        // Glyph lookup and metrics both work on the font selected into the DC, so the control's
        // own font has to be in place first.
        HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
        const wchar_t signs[] = L"×³₽⌀";
        WORD glyphs[4] = {};
        // With this flag a sign that the font lacks comes back as 0xFFFF; without it the font's
        // default glyph would hide the gap. The four signs are one UTF-16 unit each, so glyphs[i]
        // belongs to signs[i].
        GetGlyphIndicesW(dc, signs, 4, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, previous);
        ReleaseDC(window, dc);
        for (int i = 0; i < 4; ++i)
            EXPECT_NE(glyphs[i], 0xFFFF) << control->Name() << ": sign " << i;
        EXPECT_EQ(metrics.tmHeight, 13) << control->Name() << " (the layout's line)";
    }
    // Form1Case::SetUp resets Form1 only, so the case puts the order window away itself.
    Form2->Hide();
}

// ---- The grid's rows for a screen reader ------------------------------------------------------

TEST_F(Form1Case, TheOrderGridsRowGivesItsDescriptionAsItsInfoTip)
{
    ShowOrderWithOneLine();
    HWND grid = HandleOf(Form2->Grid1);
    // This style makes the list-view ask for tips. The notification below is sent by hand, so its
    // answer alone would not show that the style is missing.
    EXPECT_NE(SendMessageW(grid, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_INFOTIP, 0);
    // As the list-view asks its parent when the pointer rests on the row.
    wchar_t text[512] = {};
    // The answer is written through pszText into the local buffer, with room for 512 characters
    // including the final null. The buffer starts zeroed, so no answer reads as an empty text.
    NMLVGETINFOTIPW tip{};
    tip.hdr.hwndFrom = grid;
    tip.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(grid));
    tip.hdr.code = LVN_GETINFOTIPW;
    tip.pszText = text;
    tip.cchTextMax = 512;
    tip.iItem = 0;
    SendMessageW(GetParent(grid), WM_NOTIFY, tip.hdr.idFrom, reinterpret_cast<LPARAM>(&tip));
    EXPECT_EQ(Utf8(text), Form2->Grid1->RowDescription(0));
    EXPECT_EQ(Utf8(text).rfind("Строка 1: ", 0), 0u) << Utf8(text);
    Form2->Hide();
}

// ---- The question box -------------------------------------------------------------------------

struct SeenQuestion {
    // Text joins the texts of the children that are not buttons.
    std::string Caption, Text;
    std::vector<std::string> Buttons;
    bool MainWindowDisabled = false;
};

// Asks, and answers the box with these keys on its focused button once it is up.
toolkit::backend::TAnswer Ask(const std::vector<UINT>& keys, SeenQuestion* seen = nullptr, bool close = false)
{
    toolkit::backend::TAnswer answer = toolkit::backend::TAnswer::Yes;
    std::size_t pressed = 0;
    const bool done = WithBoxes(
        [&] { answer = toolkit::CurrentBackend()->AskYesNoCancel("Кубатурник", "Сохранить изменения в смете?"); },
        {[&] {
            HWND box = FindBox(QuestionBoxClass);
            // Keys go to whatever has the focus, so nothing is sent until the box is active and
            // its Yes button focused. Returning false leaves the step to be tried again.
            if (box == nullptr || GetActiveWindow() != box || GetFocus() != GetDlgItem(box, IDYES))
                return false;
            if (seen != nullptr) {
                seen->Caption = Utf8(TextOf(box));
                // GetWindow walks the children in Z order, so Buttons lists them in that order and
                // the expected captions must follow it.
                for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
                    wchar_t name[16] = {};
                    GetClassNameW(child, name, 16);
                    if (_wcsicmp(name, L"Button") == 0)
                        seen->Buttons.push_back(Utf8(TextOf(child)));
                    else
                        seen->Text += Utf8(TextOf(child));
                }
                // Read while the box is up, because the caller can check only the state after it
                // has closed.
                seen->MainWindowDisabled = !IsWindowEnabled(HandleOf(Form1));
            }
            // Posted, not sent, so the step can return before the box handles the close command.
            if (close)
                PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
            // The focus is read again for each key, since a Tab moves it. For Tab, Tab, Enter the
            // keys go to Yes, No and Cancel in turn.
            for (; pressed < keys.size(); ++pressed)
                Press(GetFocus(), keys[pressed]);
            return true;
        }});
    EXPECT_TRUE(done) << "the question box never came up";
    EXPECT_EQ(FindBox(QuestionBoxClass), nullptr) << "the question box stayed";
    return answer;
}

TEST_F(Form1Case, TheQuestionBoxAsksInRussianModallyAndAnswersByItsKeys)
{
    SeenQuestion seen;
    EXPECT_EQ(Ask({VK_RETURN}, &seen), toolkit::backend::TAnswer::Yes);
    EXPECT_EQ(seen.Caption, "Кубатурник");
    EXPECT_EQ(seen.Text, "Сохранить изменения в смете?");
    EXPECT_EQ(seen.Buttons, (std::vector<std::string>{"Да", "Нет", "Отмена"}));
    EXPECT_TRUE(seen.MainWindowDisabled);
    // The main window must take input again once the box has gone.
    EXPECT_TRUE(IsWindowEnabled(HandleOf(Form1)));

    // Focus starts on Yes, so one Tab leads to No and two lead to Cancel. Escape cancels from the
    // first button, without moving the focus.
    const struct {
        std::vector<UINT> Keys;
        toolkit::backend::TAnswer Answer;
    } cases[] = {
        {{VK_TAB, VK_RETURN}, toolkit::backend::TAnswer::No},
        {{VK_TAB, VK_SPACE}, toolkit::backend::TAnswer::No},
        {{VK_TAB, VK_TAB, VK_RETURN}, toolkit::backend::TAnswer::Cancel},
        {{VK_ESCAPE}, toolkit::backend::TAnswer::Cancel},
    };
    for (const auto& answer : cases)
        EXPECT_EQ(Ask(answer.Keys), answer.Answer) << answer.Keys.size() << " keys";
    // With no keys the loop in Ask sends nothing, so the answer comes from the close command
    // alone.
    EXPECT_EQ(Ask({}, nullptr, true), toolkit::backend::TAnswer::Cancel) << "the close button";
}

// ---- The file dialogs -------------------------------------------------------------------------

std::wstring TemporaryFolder()
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    // GetTempPathW ends its path with a backslash, so the name follows directly. The Cyrillic name
    // makes the dialogs return a path that is not plain ASCII.
    std::wstring path = std::wstring(folder) + L"Кубатурник-тест";
    CreateDirectoryW(path.c_str(), nullptr);
    return path;
}

// Runs the dialog and types `name` into its file name field, then presses its OK button (or its
// Cancel button for no name).
std::optional<std::string> ChooseFile(bool save, const std::wstring& name)
{
    const toolkit::backend::FileDialogRequest request{"Сохранить смету", "", "Смета (*.csv)", "csv"};
    // The starting text keeps a dialog that was never run apart from a cancelled one, which gives
    // std::nullopt.
    std::optional<std::string> chosen = "<not run>";
    const bool done = WithBoxes(
        [&] {
            chosen = save ? toolkit::CurrentBackend()->ChooseFileToSave(request)
                          : toolkit::CurrentBackend()->ChooseFileToOpen(request);
        },
        {[&] {
            HWND dialog = FindBox(L"#32770");
            // The window can exist before it is ready for input, or be disabled under another box,
            // so the step waits until it is enabled.
            if (dialog == nullptr || !IsWindowEnabled(dialog))
                return false;
            if (name.empty()) {
                PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                return true;
            }
            // The dialog may be found before its file name field is, in which case the step is
            // tried again.
            HWND field = FileNameFieldOf(dialog);
            if (field == nullptr)
                return false;
            SetWindowTextW(field, name.c_str());
            // Posted after the name is set, so the dialog reads the finished name once the step
            // has returned.
            PostMessageW(dialog, WM_COMMAND, IDOK, 0);
            return true;
        }});
    EXPECT_TRUE(done) << "the file dialog never came up";
    return chosen;
}

TEST_F(Form1Case, TheFileDialogsGiveTheChosenPathInUtf8WithTheExtensionAdded)
{
    const std::wstring folder = TemporaryFolder();
    // The name is typed without an extension; the ".csv" expected in the result has to come from
    // the request.
    const std::optional<std::string> saved = ChooseFile(true, folder + L"\\заказ");
    EXPECT_EQ(saved, toolkit::win32::FromWide(folder + L"\\заказ.csv"));

    // Open: an existing file is given; a cancelled dialog gives none.
    const std::wstring existing = folder + L"\\смета.csv";
    // CREATE_ALWAYS also replaces a file left by an earlier run. The handle is closed at once
    // because share mode 0 would keep others from opening the file.
    HANDLE file = CreateFileW(existing.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(file);
    EXPECT_EQ(ChooseFile(false, existing), toolkit::win32::FromWide(existing));
    EXPECT_EQ(ChooseFile(false, L""), std::nullopt);
    // RemoveDirectoryW removes only an empty folder, so the file goes first.
    DeleteFileW(existing.c_str());
    RemoveDirectoryW(folder.c_str());
    EXPECT_TRUE(IsWindowEnabled(HandleOf(Form1)));
}

// ---- The clipboard ----------------------------------------------------------------------------

TEST_F(Form1Case, TheClipboardHoldsTheTextAndTheHtmlTable)
{
    const std::string table = "<table><tr><td>Доска 6 м × 100 мм</td><td>1 125,00 ₽</td></tr></table>";
    toolkit::CurrentBackend()->SetClipboardTextAndHtml("Доска 6 м × 100 мм\t1 125,00 ₽", table);
    EXPECT_EQ(ClipboardBytes(CF_UNICODETEXT), "Доска 6 м × 100 мм\t1 125,00 ₽");
    // Registering a name that is already known returns the same format number, so this finds the
    // format the backend registered under that name.
    const std::string html = ClipboardBytes(RegisterClipboardFormatW(L"HTML Format"));
    const std::size_t start = html.find("StartFragment:");
    ASSERT_NE(start, std::string::npos) << html;
    // "StartFragment:" is 14 characters long, and up to ten characters after it are read as the
    // offset. Leading zeros do no harm: 0000000105 gives 105.
    const std::size_t from = std::stoul(html.substr(start + 14, 10));
    // The offset counts bytes from the start of the whole data, header included. The std::string
    // holds UTF-8, so substr and size() count bytes as well.
    EXPECT_EQ(html.substr(from, table.size()), table);
}

// ---- Files dropped on a form ------------------------------------------------------------------

class DropEvents final : public toolkit::backend::FormEvents {
public:
    void CloseRequested() noexcept override {}
    void ShortCutPressed(const toolkit::TShortCut&) noexcept override {}
    void WindowMenuItemChosen(int) noexcept override {}
    void FilesDropped(const std::vector<std::string>& paths) noexcept override { Dropped.push_back(paths); }
    // One entry for a drop, not for a file, so two files in one drop can be told from two drops.
    std::vector<std::vector<std::string>> Dropped;
};

TEST_F(Form1Case, AFormThatAcceptsDroppedFilesReportsTheirPathsInOrder)
{
    // Declared before the form, and so destroyed after it: the form reports to this object.
    DropEvents events;
    std::unique_ptr<toolkit::backend::FormPeer> form = toolkit::CurrentBackend()->CreateForm(events);
    HWND window = static_cast<HWND>(form->NativeHandle());
    EXPECT_EQ(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
    form->SetAcceptsDroppedFiles(true);
    EXPECT_NE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
    // The message carries the list of files in wParam. It is sent, not posted, so the drop has
    // been handled when the next line looks at it.
    SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(DroppedFiles({L"C:\\Сметы\\первая.csv", L"D:\\b.csv"})), 0);
    ASSERT_EQ(events.Dropped.size(), 1u);
    EXPECT_EQ(events.Dropped[0], (std::vector<std::string>{"C:\\Сметы\\первая.csv", "D:\\b.csv"}));
    form->SetAcceptsDroppedFiles(false);
    EXPECT_EQ(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
}

// ---- Printing ---------------------------------------------------------------------------------

struct DrawnText {
    std::string Text;
    POINT At;
    int FontHeight;
    bool Bold;
};

// Collects texts and fonts in the order they were recorded. A text is paired with the font created
// last before it, not with the one selected, so the pairing holds only where a change of font
// creates a new one.
int CALLBACK NoteRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM context)
{
    auto& seen = *reinterpret_cast<std::pair<std::vector<DrawnText>, std::vector<LOGFONTW>>*>(context);
    if (record->iType == EMR_EXTCREATEFONTINDIRECTW) {
        seen.second.push_back(reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record)->elfw.elfLogFont);
    } else if (record->iType == EMR_EXTTEXTOUTW) {
        const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        // offString counts bytes from the start of the record, hence the step through a char
        // pointer. The length comes from nChars, not from a final null.
        const auto* characters = reinterpret_cast<const wchar_t*>(reinterpret_cast<const char*>(record) + text->emrtext.offString);
        // A text recorded before any font gets height 0, which cannot match the height the test
        // expects.
        const LOGFONTW font = seen.second.empty() ? LOGFONTW{} : seen.second.back();
        seen.first.push_back({Utf8(std::wstring(characters, text->emrtext.nChars)),
                              {text->emrtext.ptlReference.x, text->emrtext.ptlReference.y}, font.lfHeight,
                              font.lfWeight >= FW_BOLD});
    }
    // Zero would stop the enumeration at this record.
    return 1;
}

// The pages of an order of `lines` lines as the program lays them out: a bold title on the
// first, then the lines 5 mm apart from 20 mm down, 50 to an A4 page.
std::vector<toolkit::TPrintPage> PagesOf(int lines, const toolkit::TPrintTextWidth& width)
{
    // Positions are in tenths of a millimetre, so 200 is 20 mm. The first page exists from the
    // start, to hold the title even with no lines.
    std::vector<toolkit::TPrintPage> pages(1);
    pages[0].Texts.push_back({"Смета", 200, 100, {12, true}});
    for (int line = 0; line < lines; ++line) {
        if (line > 0 && line % 50 == 0)
            pages.emplace_back();
        const std::string text = "Строка " + std::to_string(line + 1) + ": 1 125,00 ₽";
        const int y = 200 + (line % 50) * 50;
        pages.back().Texts.push_back({text, 200, y, {9, false}});
        // The cost right-aligned at 190 mm, by the width the printer gives.
        pages.back().Texts.push_back({"0,0132 м³", 1900 - width("0,0132 м³", {9, false}), y, {9, false}});
    }
    return pages;
}

TEST(Printing, DrawsEachPagesTextsWhereTheLayoutPutThemInFontsOfTheDevicesResolution)
{
    for (const int lines : {1, 40, 400}) {
        // Laid out with the widths of the device the pages are drawn on, as the printer's are.
        HDC reference = CreateEnhMetaFileW(nullptr, nullptr, nullptr, L"Кубатурник\0Смета\0");
        std::vector<toolkit::TPrintPage> pages;
        {
            // The block ends the surface's life before CloseEnhMetaFile takes the DC away from it.
            // The lambda's reference to it is good for the same span.
            toolkit::win32::PrintSurface measuring(reference);
            pages = PagesOf(lines, [&](std::string_view text, const toolkit::TPrintFont& font) {
                return measuring.TextWidth(text, font);
            });
            EXPECT_GT(measuring.TextWidth("Строка", {9, false}), 0);
            EXPECT_EQ(measuring.TextWidth("", {9, false}), 0);
            EXPECT_GT(measuring.TextWidth("Строка", {12, true}), measuring.TextWidth("Строка", {9, false}));
        }
        // This metafile served only for measuring. Closing the DC yields a handle that still has
        // to be deleted.
        DeleteEnhMetaFile(CloseEnhMetaFile(reference));
        // Rounds up to whole pages: 1 and 40 lines give 1 page, 400 lines give (400 + 49) / 50 =
        // 8.
        ASSERT_EQ(pages.size(), static_cast<std::size_t>((lines + 49) / 50));

        for (const toolkit::TPrintPage& page : pages) {
            // One metafile for one page, so the texts recorded in it can be compared with that
            // page's list by index.
            HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
            POINT corner{};
            int pixelsPerInch = 0;
            {
                toolkit::win32::PrintSurface surface(dc);
                surface.Draw(page);
                corner = surface.DevicePoint(200, 200);
                // Taken while the DC is still open, for the expected positions and font heights
                // worked out below.
                pixelsPerInch = GetDeviceCaps(dc, LOGPIXELSY);
                EXPECT_EQ(toolkit::win32::FromWide(surface.Face()), "DejaVu Sans") << "under Wine on Debian";
            }
            HENHMETAFILE metafile = CloseEnhMetaFile(dc);
            std::pair<std::vector<DrawnText>, std::vector<LOGFONTW>> seen;
            // The records are only read, not played, so no target DC is needed.
            EnumEnhMetaFile(nullptr, metafile, &NoteRecord, &seen, nullptr);
            DeleteEnhMetaFile(metafile);

            const std::vector<DrawnText>& drawn = seen.first;
            // Stops the case on a mismatch, since the loop uses one index for both lists. A page
            // of 40 lines has 81 texts: the title, and a text and a cost for each line.
            ASSERT_EQ(drawn.size(), page.Texts.size()) << lines << " lines";
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                const toolkit::TPrintText& text = page.Texts[i];
                EXPECT_EQ(drawn[i].Text, text.Text);
                // An inch is 254 tenths of a millimetre and MulDiv rounds to the nearest: at 96
                // pixels per inch, 200 becomes 75.6 and so 76.
                EXPECT_EQ(drawn[i].At.x, MulDiv(text.X, pixelsPerInch, 254)) << text.Text;
                EXPECT_EQ(drawn[i].At.y, MulDiv(text.Y, pixelsPerInch, 254)) << text.Text;
                // A negative height asks GDI for the character height without internal leading. At
                // 96 pixels per inch, 9 points give -12 and 12 points give -16.
                EXPECT_EQ(drawn[i].FontHeight, -MulDiv(text.Font.Points, pixelsPerInch, 72)) << text.Text;
                EXPECT_EQ(drawn[i].Bold, text.Font.Bold) << text.Text;
            }
            EXPECT_EQ(corner.x, MulDiv(200, pixelsPerInch, 254));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The environment serves the whole program, so Form1 is also up during the Printing case,
    // which does not use the Form1Case fixture.
    AddForm1Program();
    return RUN_ALL_TESTS();
}
