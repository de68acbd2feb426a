// RefreshDecimalMark on Windows: the thread's locale at start-up, the user's default locale on every
// refresh, and '.' for a separator that is not one character. The user's separator is changed from
// inside the test (SetLocaleInfoA), since a program does not see a change that another process makes
// to its running session; the original is put back afterwards.

#include <gtest/gtest.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

#include "calc/Failures.h"
#include "calc/NumericText.h"

namespace {

std::string UserSeparator()
{
    char separator[16] = {};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator);
    return separator;
}

bool UserLocaleIsRussian()
{
    return PRIMARYLANGID(LANGIDFROMLCID(GetUserDefaultLCID())) == LANG_RUSSIAN;
}

class RefreshDecimalMarkOnWindows : public testing::Test {
protected:
    void SetUp() override { original_ = UserSeparator(); }
    void TearDown() override
    {
        SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, original_.c_str());
        calc::SetDecimalMark('.');
    }

    static void SetUserSeparator(const char* separator)
    {
        ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
        ASSERT_EQ(UserSeparator(), separator);
    }

private:
    std::string original_;
};

// The first call is the start-up one and reads the locale that the thread has; only a refresh makes
// the user's default locale the thread's. One test, because only the first call of the process is
// the start-up one. The user's separator is one that no locale has by default, and the thread gets
// an English locale other than the user's, whose separator is the point.
TEST_F(RefreshDecimalMarkOnWindows, ReadsTheThreadLocaleAtStartUpAndTheUserLocaleOnARefresh)
{
    SetUserSeparator(";");
    const LANGID unitedStates = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    const LANGID english =
        LANGIDFROMLCID(GetUserDefaultLCID()) == unitedStates ? MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK) : unitedStates;
    const LCID threadLocale = MAKELCID(english, SORT_DEFAULT);
    ASSERT_TRUE(SetThreadLocale(threadLocale));

    calc::SetDecimalMark(',');
    calc::RefreshDecimalMark();
    EXPECT_EQ(calc::DecimalMark(), '.') << "start-up: the thread's English locale";
    EXPECT_EQ(GetThreadLocale(), threadLocale);

    calc::RefreshDecimalMark();
    EXPECT_EQ(calc::DecimalMark(), ';') << "refresh: the user's default locale";
    EXPECT_EQ(GetThreadLocale(), GetUserDefaultLCID());
}

TEST_F(RefreshDecimalMarkOnWindows, GivesTheCommaOfARussianUser)
{
    if (!UserLocaleIsRussian())
        GTEST_SKIP() << "the user's locale is not Russian (run under ru_RU.UTF-8)";
    EXPECT_EQ(UserSeparator(), ",");
    calc::SetDecimalMark('.');
    calc::RefreshDecimalMark();
    EXPECT_EQ(calc::DecimalMark(), ',');
    EXPECT_EQ(GetACP(), 1251u) << "the ANSI code page of a Russian system";
}

TEST_F(RefreshDecimalMarkOnWindows, FollowsAChangeOfTheUserSeparator)
{
    SetUserSeparator(".");
    calc::RefreshDecimalMark();
    EXPECT_EQ(calc::VolumeToText(0.06), "0.06");
    EXPECT_THROW(calc::TextToDecimal("3,5"), calc::ConversionError);

    SetUserSeparator(",");
    calc::RefreshDecimalMark();
    EXPECT_EQ(calc::VolumeToText(0.06), "0,06");
    EXPECT_NO_THROW(calc::TextToDecimal("3,5"));
}

TEST_F(RefreshDecimalMarkOnWindows, GivesThePointForASeparatorOfTwoCharacters)
{
    SetUserSeparator(",,");
    calc::SetDecimalMark(',');
    calc::RefreshDecimalMark();
    EXPECT_EQ(calc::DecimalMark(), '.');
}

} // namespace
