// The frame's pure rules: the title from the executable's path, the error box's final dot and the
// information box's clipboard text.

#include <gtest/gtest.h>

#include <string>

#include "ui/app/FrameRules.h"
#include "ui/toolkit/rules/Utf8.h"

namespace {

// Lower-cases ASCII and the Cyrillic capitals А-Я, Ё: enough to see which characters the rule
// hands to the locale.
std::string LowerForTest(std::string_view text)
{
    // Works on whole characters, because a Cyrillic letter takes two bytes in UTF-8 and can't be
    // shifted byte by byte. Both alphabets keep their small letters 32 places after the capitals;
    // Ё lies outside that run and needs its own branch.
    std::u32string chars = toolkit::DecodeUtf8(text);
    for (char32_t& c : chars) {
        if (c >= U'A' && c <= U'Z')
            c += 32;
        else if (c >= U'А' && c <= U'Я')
            c += 32;
        else if (c == U'Ё')
            c = U'ё';
    }
    return toolkit::EncodeUtf8(chars);
}

// The separator is part of the case, so the paths of both systems are checked on either one.
struct TitleCase {
    const char* name;
    std::string path;
    char separator;
    std::string title;
};

class TitleFromPath : public testing::TestWithParam<TitleCase> {};

TEST_P(TitleFromPath, FollowsTheSteps)
{
    const TitleCase& c = GetParam();
    // The steps show in the first example: the part after the last separator is VOLUME.CALC.EXE,
    // the cut at its first dot leaves VOLUME, and lowering from the second character on gives
    // Volume. The first character stays as it is, so calc isn't raised to Calc.
    EXPECT_EQ(ui::TitleFromExecutablePath(c.path, c.separator, LowerForTest), c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, TitleFromPath,
    testing::Values(
        TitleCase{"UpperCaseWithTwoDots", "D:\\Tools\\VOLUME.CALC.EXE", '\\', "Volume"},
        TitleCase{"FirstLetterNotRaised", "C:\\wood\\calc.exe", '\\', "calc"},
        TitleCase{"DotInFolderOnly", "C:\\x.y\\Board", '\\', "Board"},
        TitleCase{"LinuxPath", "/opt/wood/Kubaturnik", '/', "Kubaturnik"},
        TitleCase{"LinuxDotsInFolders", "/home/a.b/bin.d/KUBATURNIK.bin", '/', "Kubaturnik"},
        TitleCase{"NoSeparatorAtAll", "PROGRAM.EXE", '/', "Program"},
        TitleCase{"BackslashIsNoSeparatorOnLinux", "/tmp/A\\B", '/', "A\\b"},
        TitleCase{"CyrillicLoweredFromSecond", "/opt/КУБАТУРНИК", '/', "Кубатурник"},
        TitleCase{"CyrillicFirstKept", "/opt/ёЛКА.exe", '/', "ёлка"},
        TitleCase{"NameStartsWithDot", "/opt/.hidden", '/', ""},
        TitleCase{"TrailingSeparator", "/opt/wood/", '/', ""}),
    [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

TEST(TitleFromPathLimit, OnlyTheFirst255CharactersOfThePathCount)
{
    // The name is cut where the path reaches 255 characters (Cyrillic counts one per letter).
    std::string folder = "/" + std::string(240, 'd') + "/";  // 242 characters: 13 of the name remain
    // 255 - 242 leaves 13 characters, which end at the Д after the second hyphen. A limit counted
    // in bytes would stop in the middle of the seventh letter. The name has no dot, so the limit
    // alone shortens it.
    std::string path = folder + "ПРОГРАММА-С-ДЛИННЫМ-ИМЕНЕМ";
    EXPECT_EQ(ui::TitleFromExecutablePath(path, '/', LowerForTest), "Программа-с-д");
}

struct DotCase {
    const char* name;
    std::string message;
    std::string shown;
};

class ErrorBoxDot : public testing::TestWithParam<DotCase> {};

TEST_P(ErrorBoxDot, FollowsTheLastCharacter)
{
    // The expected texts fit a border between '.' (code 46) and '/' (code 47): a last character up
    // to the dot gets nothing added, a later one gets a dot, and an empty message stays empty.
    // Cyrillic and the no-break space end in a byte above 127, which would be negative in a signed
    // char and land on the wrong side.
    EXPECT_EQ(ui::ErrorBoxText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxDot,
    testing::Values(
        DotCase{"ConversionFailure", "'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        DotCase{"EmptyQuantity", "'' is not a valid integer value", "'' is not a valid integer value."},
        DotCase{"EndsInDot", "Cannot open clipboard.", "Cannot open clipboard."},
        DotCase{"EndsInExclamation", "Stop!", "Stop!"},
        DotCase{"EndsInParenthesis", "(note)", "(note)"},
        DotCase{"EndsInSpace", "trailing ", "trailing "},
        DotCase{"EndsInHyphen", "a-", "a-"},
        DotCase{"EndsInComma", "a,", "a,"},
        DotCase{"EndsInNewline", "line\n", "line\n"},
        DotCase{"EndsInQuestionMark", "why?", "why?."},
        DotCase{"EndsInSlash", "a/", "a/."},
        DotCase{"EndsInDigit", "code 5", "code 5."},
        DotCase{"EndsInApostrophe", "'x'", "'x'"},
        DotCase{"EndsInCyrillic", "Ошибка", "Ошибка."},
        DotCase{"EndsInNoBreakSpace", "a\u00A0", "a\u00A0."},
        DotCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<DotCase>& info) { return info.param.name; });

TEST(MessageBoxClipboard, SevenLinesEndedByCrLf)
{
    // The dividers are 27 hyphens long and stand before, between and after the title, the message
    // and the buttons: four dividers and three texts. Three spaces follow a caption, the last one
    // included.
    const std::string divider(27, '-');
    EXPECT_EQ(ui::MessageBoxClipboardText("Kubaturnik", "Брёвна отсутствуют.", {"OK"}),
              divider + "\r\nKubaturnik\r\n" + divider + "\r\nБрёвна отсутствуют.\r\n" + divider + "\r\nOK   \r\n"
                  + divider + "\r\n");
}

TEST(MessageBoxClipboard, ButtonCaptionsLoseTheirAmpersands)
{
    // Each ampersand is dropped, even a doubled one, so "N&o&&" gives "No" and not "No&".
    std::string text = ui::MessageBoxClipboardText("t", "m", {"&Yes", "N&o&&"});
    EXPECT_NE(text.find("\r\nYes   No   \r\n"), std::string::npos) << text;
}

} // namespace
