// The program as the system and other programs see it: its title from the executable's name, the
// start-up show request, the ways it ends (always with exit code 0), and what the .exe carries.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Win32Testing.h"
#include "ui/app/Frame.h"
#include "ui/toolkit/win32/Win32Text.h"

namespace {

using namespace win32test;
using toolkit::win32::FromWide;

// The tests find the program's two top-level windows by these class names: the application window,
// whose text is the taskbar title, and the main form. The names must match the ones the program
// registers, or the waits below find nothing.
const wchar_t* const ApplicationClass = L"KubaturnikApplication";
const wchar_t* const FormClass = L"KubaturnikForm";

std::wstring Program()
{
    return ProgramFolder() + KUBATURNIK_PROGRAM_FROM_TESTS;
}

// A copy of the program under another name, in a fresh folder of its own (removed afterwards).
class ProgramCopy {
public:
    // Creates the folders and copies the program in; the path may have several levels, and its
    // last part becomes the executable's name.
    explicit ProgramCopy(const std::wstring& relativePath)
    {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        // GetTempPathW ends its result with a backslash, so the folder name is appended directly.
        // The process id keeps test programs that run at the same time apart, and the counter
        // keeps apart the copies made within one.
        root_ = std::wstring(temp) + L"kubaturnik-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(counter_++);
        path_ = root_ + L"\\" + relativePath;
        // CreateDirectoryW makes one level at a time, so parents come first. The search starts at
        // the separator right after the root: for Tools\VOLUME.CALC.EXE the first pass creates the
        // root itself, the second root\Tools, and then no separator is left.
        for (std::size_t slash = path_.find(L'\\', root_.size()); slash != std::wstring::npos;
             slash = path_.find(L'\\', slash + 1))
            CreateDirectoryW(path_.substr(0, slash).c_str(), nullptr);
        CopyFileW(Program().c_str(), path_.c_str(), FALSE);
    }
    // Windows does not delete an executable that is still running, so the process must have ended
    // before the copy is destroyed.
    ~ProgramCopy()
    {
        DeleteFileW(path_.c_str());
        // RemoveDirectoryW only takes empty folders, so the file goes first and then the folders
        // from the deepest up. The length check ends the loop after the root, before the temp
        // folder itself is reached.
        for (std::wstring folder = path_.substr(0, path_.rfind(L'\\')); folder.size() >= root_.size();
             folder = folder.substr(0, folder.rfind(L'\\')))
            RemoveDirectoryW(folder.c_str());
    }
    const std::wstring& Path() const { return path_; }

private:
    static inline int counter_ = 0;
    std::wstring root_, path_;
};

struct Running {
    HWND application = nullptr;
    HWND form = nullptr;
};

// Braced initialisers run left to right, so the application window is awaited first and the form
// second. Callers check the handles they depend on for null.
Running WindowsOf(const Process& process)
{
    return {WaitForWindowOf(process.Id(), ApplicationClass), WaitForWindowOf(process.Id(), FormClass)};
}

TEST(Program, TakesItsTitleFromTheExecutablesName)
{
    // Together the cases fix the rule: the folder is ignored even when it contains a dot, the name
    // is cut at its first dot, and a name all in capitals keeps only the first one, while calc and
    // Board stay as written.
    const std::array<std::pair<const wchar_t*, const char*>, 4> cases = {{
        {L"Tools\\VOLUME.CALC.EXE", "Volume"},
        {L"wood\\calc.exe", "calc"},
        // Cyrillic letters keep their case rule and no code page garbles them.
        {L"Лес\\ДОСКА.exe", "Доска"},
        {L"x.y\\Board", "Board"},
    }};
    for (const auto& [name, title] : cases) {
        ProgramCopy copy(name);
        // Declared after the copy, so it is destroyed before the copy removes the file.
        Process program(copy.Path());
        ASSERT_TRUE(program.Started()) << FromWide(name);
        const Running windows = WindowsOf(program);
        ASSERT_NE(windows.application, nullptr) << FromWide(name);
        ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(windows.form) != FALSE; })) << FromWide(name);
        EXPECT_EQ(FromWide(TextOf(windows.application)), title) << "the taskbar entry of " << FromWide(name);
        // Searching backwards from position 0 can only match at the very start, so this is a
        // "starts with" test; whatever follows in the caption is left open.
        EXPECT_EQ(FromWide(TextOf(windows.form)).rfind("Производство пиломатериалов", 0), 0u)
            << "the main window keeps its own caption";
        PostMessageW(windows.form, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.WaitForExit(), 0) << FromWide(name);
    }
}

TEST(Program, EndsWithExitCodeZeroHoweverItIsAskedTo)
{
    // The lambdas capture nothing, so they convert to plain function pointers. Each gets both the
    // process and its windows, because the quit request goes to a thread and the others to a
    // window.
    struct Ending {
        const char* name;
        void (*ask)(const Process&, const Running&);
    };
    const std::vector<Ending> endings = {
        {"the main window's close button", [](const Process&, const Running& w) { PostMessageW(w.form, WM_CLOSE, 0, 0); }},
        {"Alt+F4 in the main window",
         [](const Process&, const Running& w) { PostMessageW(w.form, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Close in the taskbar entry's menu",
         [](const Process&, const Running& w) { PostMessageW(w.application, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"the end of the session",
         [](const Process&, const Running& w) {
             DWORD_PTR answer = 0;
             // The same pair of messages Windows sends when a session ends: first the question,
             // then WM_ENDSESSION with TRUE for "it is really ending". The timeout keeps a hung
             // program from blocking the test, and the answers are not examined; only the exit
             // code counts.
             SendMessageTimeoutW(w.application, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
             SendMessageTimeoutW(w.application, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 5000, &answer);
         }},
        {"the quit request", [](const Process& p, const Running&) { PostThreadMessageW(p.ThreadId(), WM_QUIT, 0, 0); }},
    };
    for (const Ending& ending : endings) {
        Process program(Program());
        const Running windows = WindowsOf(program);
        ASSERT_NE(windows.form, nullptr) << ending.name;
        // A thread message can only be posted to a thread that already has a message queue; a
        // visible form shows that startup has got that far.
        ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(windows.form) != FALSE; })) << ending.name;
        ending.ask(program, windows);
        EXPECT_EQ(program.WaitForExit(), 0) << ending.name;
    }
}

TEST(Program, StartsAsTheTaskbarEntryAloneWhenAskedToStartMinimisedWithoutActivation)
{
    Process program(Program(), L"", SW_SHOWMINNOACTIVE);
    const Running windows = WindowsOf(program);
    ASSERT_NE(windows.form, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(windows.application) && IsIconic(windows.application); }));
    Sleep(200); // time for a window that should not come
    EXPECT_FALSE(IsWindowVisible(windows.form));
    // Stays 0 if no window is in the foreground, which also counts as "not activated".
    DWORD foreground = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &foreground);
    EXPECT_NE(foreground, program.Id()) << "not activated";

    PostMessageW(windows.application, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(windows.form) != FALSE; })) << "restoring shows the window";
    EXPECT_FALSE(IsZoomed(windows.form));
    PostMessageW(windows.form, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0);
}

TEST(Program, StartsMaximisedWhenAskedTo)
{
    Process program(Program(), L"", SW_SHOWMAXIMIZED);
    const Running windows = WindowsOf(program);
    ASSERT_NE(windows.form, nullptr);
    // Both conditions are polled together, since the form may become visible a moment before it is
    // seen maximised.
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(windows.form) && IsZoomed(windows.form); }));
    PostMessageW(windows.form, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0);
}

TEST(Program, ClosesAnOpenInformationBoxAtTheEndOfTheSessionAndFinishesTheHandlerFirst)
{
    // A separate small program that opens the box when given this argument and reports its
    // progress on its output.
    Process probe(ProgramFolder() + L"ui_win32_frame_probe.exe", L"information-box");
    const Running windows = WindowsOf(probe);
    ASSERT_NE(WaitForWindowOf(probe.Id(), L"KubaturnikInformationBox"), nullptr);
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(windows.application, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 5000, &answer);
    EXPECT_EQ(probe.WaitForExit(), 0);
    // The exact text checks the order: the handler that opened the box has to return before the
    // event loop ends, and nothing else may be printed.
    EXPECT_EQ(probe.Output(), "handler finished\r\nevent loop ended\r\n");
}

// ---- What the .exe carries ---------------------------------------------------------------------

class ProgramImage : public testing::Test {
protected:
    void SetUp() override
    {
        // Mapped as data, so none of the program's code runs and only its resources can be read. A
        // failed assertion here skips the test's body.
        module_ = LoadLibraryExW(Program().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override { FreeLibrary(module_); }
    HMODULE module_ = nullptr;
};

// The icon resource is the program's drawing: the same colours where it is opaque, and
// transparent round the bark.
TEST_F(ProgramImage, CarriesMainIconAsDrawn)
{
    HICON icon = static_cast<HICON>(LoadImageW(module_, L"MAINICON", IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
    ASSERT_NE(icon, nullptr);
    // GetIconInfo hands out new bitmaps that belong to the caller, so both are deleted below along
    // with the icon.
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAPINFO format{};
    // The negative height asks for rows from the top down, so that index i means the same pixel
    // here as in the drawing. With 32 bits per pixel the rows need no padding.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), 32, -32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<std::uint32_t> colour(32 * 32), mask(32 * 32);
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, info.hbmColor, 0, 32, colour.data(), &format, DIB_RGB_COLORS);
    // The one-bit mask is expanded to the same 32-bit format: white where the icon is transparent,
    // black where it is drawn.
    GetDIBits(dc, info.hbmMask, 0, 32, mask.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);

    const toolkit::TIconImage& drawn = ui::MAINICON();
    ASSERT_EQ(drawn.Pixels.size(), colour.size());
    int differences = 0;
    for (std::size_t i = 0; i < colour.size(); ++i) {
        const bool opaque = (drawn.Pixels[i] >> 24) != 0;
        const bool masked = (mask[i] & 0xFFFFFF) != 0;
        // An opaque pixel must be unmasked and a transparent one masked, so equal flags are a
        // difference. Colours are compared only where the drawing is opaque, without the top byte:
        // drawn 0xFF804000 matches a read 0x00804000 if its mask is black.
        if (masked == opaque || (opaque && (colour[i] & 0xFFFFFF) != (drawn.Pixels[i] & 0xFFFFFF)))
            ++differences;
    }
    EXPECT_EQ(differences, 0) << "ui/app/resources/MAINICON.ico is out of date: run make_mainicon.py --ico";
}

// Explorer's views each find an image of their own size, drawn for it, not the 32x32 one scaled.
TEST_F(ProgramImage, CarriesMainIconInEverySizeOfTheSystemsViews)
{
    HRSRC found = FindResourceW(module_, L"MAINICON", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_NE(found, nullptr);
    const auto* group = static_cast<const BYTE*>(LockResource(LoadResource(module_, found)));
    // The group starts with three 16-bit fields, the last being the number of images, low byte
    // first: bytes 5 and 0 give 5. The 14-byte entries follow from offset 6.
    const int count = group[4] | group[5] << 8;
    std::vector<int> sizes;
    for (int i = 0; i < count; ++i) {
        // The width is a single byte, so 256 does not fit and is stored as 0.
        const int width = group[6 + 14 * i]; // each entry: width, height, colours, reserved, ...
        sizes.push_back(width == 0 ? 256 : width);
    }
    // Compares the order as well as the set, so the images must be stored from small to large.
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 256}));
    for (int size : sizes) {
        HICON icon = static_cast<HICON>(LoadImageW(module_, L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        ASSERT_NE(icon, nullptr) << size;
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour{};
        GetObjectW(info.hbmColor, sizeof colour, &colour);
        EXPECT_EQ(colour.bmWidth, size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

// What Windows reads before the program runs: density awareness, the controls' version, no elevation.
TEST_F(ProgramImage, CarriesItsManifest)
{
    HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    ASSERT_NE(found, nullptr);
    // A resource has no terminating null, so the length comes from SizeofResource.
    const std::string manifest(static_cast<const char*>(LockResource(LoadResource(module_, found))),
                               SizeofResource(module_, found));
    // Plain text search, so the manifest's spacing and attribute order must match these pieces
    // exactly.
    for (const char* part : {">PerMonitorV2, PerMonitor</dpiAwareness>", ">true/pm</dpiAware>",
                             "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
                             "level=\"asInvoker\"", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
                             "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

// Returns the text of one named value. When something is absent it returns a marker in angle
// brackets instead, so a failed comparison shows whether the whole resource or just that value was
// not found.
std::string VersionString(HMODULE module, const wchar_t* name)
{
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16)); // RT_VERSION
    if (found == nullptr)
        return "<no version resource>";
    const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    const DWORD size = SizeofResource(module, found);
    // Looks for the value's key in the UTF-16 block; the value follows, aligned to 4 bytes.
    const std::wstring key = std::wstring(name);
    const auto* text = reinterpret_cast<const wchar_t*>(data);
    const std::size_t units = size / sizeof(wchar_t);
    // The bound keeps the read of the null after the key inside the block. Requiring that null
    // skips longer keys that merely begin with the name.
    for (std::size_t i = 0; i + key.size() < units; ++i) {
        if (std::wstring_view(text + i, key.size()) != key || text[i + key.size()] != L'\0')
            continue;
        std::size_t value = i + key.size() + 1;
        // Alignment counts bytes from the start of the resource. FileVersion has 11 units: found
        // at unit 101, its value would begin at 113, byte 226, and moves to 114, byte 228; found
        // at 100, it begins at 112, byte 224, and stays.
        while ((value * sizeof(wchar_t)) % 4 != 0)
            ++value;
        return FromWide(text + value);
    }
    return "<no " + FromWide(name) + ">";
}

TEST_F(ProgramImage, CarriesItsVersion)
{
    EXPECT_EQ(VersionString(module_, L"ProductName"), "Кубатурник");
    // Compared with the version the tests were built with, so the resource and the build must
    // agree.
    EXPECT_EQ(VersionString(module_, L"FileVersion"), KUBATURNIK_VERSION);
    EXPECT_EQ(VersionString(module_, L"OriginalFilename"), "kubaturnik.exe");
    EXPECT_EQ(VersionString(module_, L"CompanyName"), "Kubaturnik developers");
    EXPECT_EQ(VersionString(module_, L"LegalCopyright"), "© 2026 Kubaturnik developers");
}

} // namespace
