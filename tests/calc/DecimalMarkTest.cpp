// The decimal mark: plain settable state, and RefreshDecimalMark reading the user's numeric locale
// from the environment in POSIX order. The locales come from the test's LOCPATH folder, which a
// fixture fills with localedef; where it could not, the cases that need one are skipped.

#include <gtest/gtest.h>

#include <locale.h>
#include <stdlib.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "calc/Failures.h"
#include "calc/NumericText.h"

namespace {

TEST(DecimalMark, IsWhatWasLastSet)
{
    calc::SetDecimalMark(',');
    EXPECT_EQ(calc::DecimalMark(), ',');
    calc::SetDecimalMark('.');
    EXPECT_EQ(calc::DecimalMark(), '.');
}

bool LocaleExists(const char* name)
{
    const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return false;
    freelocale(locale);
    return true;
}

// Runs each case in a clean environment: only the three variables it names are set, and the mark
// it starts from is the opposite of the expected one, so a refresh that does nothing shows.
class RefreshDecimalMark : public testing::Test {
protected:
    void TearDown() override
    {
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
            unsetenv(name);
        calc::SetDecimalMark('.');
    }

    static void Environment(const char* all, const char* numeric, const char* lang)
    {
        const std::pair<const char*, const char*> variables[] = {
            {"LC_ALL", all}, {"LC_NUMERIC", numeric}, {"LANG", lang}};
        for (const auto& [name, value] : variables) {
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
    }

    static char Refreshed(char expected)
    {
        calc::SetDecimalMark(expected == ',' ? '.' : ',');
        calc::RefreshDecimalMark();
        return calc::DecimalMark();
    }

    // Why a case cannot run: the first of the locales that is missing, or "" when all exist.
    static std::string Missing(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            if (!LocaleExists(name))
                return std::string("locale ") + name + " is not installed (LOCPATH=" +
                       (getenv("LOCPATH") ? getenv("LOCPATH") : "unset") + "); generate it with localedef";
        return "";
    }
};

TEST_F(RefreshDecimalMark, GivesThePointForTheCLocales)
{
    Environment(nullptr, nullptr, nullptr);
    EXPECT_EQ(Refreshed('.'), '.');
    Environment("C", nullptr, nullptr);
    EXPECT_EQ(Refreshed('.'), '.');
    Environment("POSIX", nullptr, nullptr);
    EXPECT_EQ(Refreshed('.'), '.');
}

TEST_F(RefreshDecimalMark, GivesThePointForALocaleThatDoesNotExist)
{
    Environment("xx_XX.UTF-8", nullptr, nullptr);
    EXPECT_EQ(Refreshed('.'), '.');
}

TEST_F(RefreshDecimalMark, GivesTheCommaOfARussianLocale)
{
    if (const std::string missing = Missing({"ru_RU.UTF-8", "ru_RU.CP1251"}); !missing.empty())
        GTEST_SKIP() << missing;
    Environment("ru_RU.UTF-8", nullptr, nullptr);
    EXPECT_EQ(Refreshed(','), ',');
    Environment("ru_RU.CP1251", nullptr, nullptr);
    EXPECT_EQ(Refreshed(','), ',');
}

TEST_F(RefreshDecimalMark, FollowsThePosixOrderOfTheVariables)
{
    if (const std::string missing = Missing({"ru_RU.UTF-8", "C.UTF-8"}); !missing.empty())
        GTEST_SKIP() << missing;
    Environment("C.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8");
    EXPECT_EQ(Refreshed('.'), '.') << "LC_ALL comes first";
    Environment("ru_RU.UTF-8", "C.UTF-8", "C.UTF-8");
    EXPECT_EQ(Refreshed(','), ',') << "LC_ALL comes first";
    Environment(nullptr, "ru_RU.UTF-8", "C.UTF-8");
    EXPECT_EQ(Refreshed(','), ',') << "LC_NUMERIC before LANG";
    Environment("", "ru_RU.UTF-8", "C.UTF-8");
    EXPECT_EQ(Refreshed(','), ',') << "an empty LC_ALL counts as unset";
    Environment(nullptr, "C.UTF-8", "ru_RU.UTF-8");
    EXPECT_EQ(Refreshed('.'), '.') << "LC_NUMERIC before LANG";
    Environment(nullptr, nullptr, "ru_RU.UTF-8");
    EXPECT_EQ(Refreshed(','), ',') << "LANG last";
}

// U+066B, the Arabic decimal separator, is two bytes in UTF-8: no one-byte mark, so '.'.
TEST_F(RefreshDecimalMark, GivesThePointForAMultiByteSeparator)
{
    if (const std::string missing = Missing({"ps_AF.UTF-8"}); !missing.empty())
        GTEST_SKIP() << missing;
    Environment("ps_AF.UTF-8", nullptr, nullptr);
    EXPECT_EQ(Refreshed('.'), '.');
}

// An empty separator is no one-byte mark either.
TEST_F(RefreshDecimalMark, GivesThePointForAnEmptySeparator)
{
    if (const std::string missing = Missing({"xx_EMPTY.UTF-8"}); !missing.empty())
        GTEST_SKIP() << missing;
    Environment("xx_EMPTY.UTF-8", nullptr, nullptr);
    EXPECT_EQ(Refreshed('.'), '.');
}

// A settings change is read again: the conversions after it use the new mark.
TEST_F(RefreshDecimalMark, ChangesTheConversionsThatFollow)
{
    if (const std::string missing = Missing({"ru_RU.UTF-8", "C.UTF-8"}); !missing.empty())
        GTEST_SKIP() << missing;
    Environment(nullptr, nullptr, "ru_RU.UTF-8");
    calc::RefreshDecimalMark();
    EXPECT_EQ(calc::VolumeToText(0.06), "0,06");
    EXPECT_NO_THROW(calc::TextToDecimal("3,5"));
    Environment(nullptr, nullptr, "C.UTF-8");
    calc::RefreshDecimalMark();
    EXPECT_EQ(calc::VolumeToText(0.06), "0.06");
    EXPECT_THROW(calc::TextToDecimal("3,5"), calc::ConversionError);
}

// Reading the mark leaves the process's own locale alone.
TEST_F(RefreshDecimalMark, LeavesTheProcessLocaleAlone)
{
    if (const std::string missing = Missing({"ru_RU.UTF-8"}); !missing.empty())
        GTEST_SKIP() << missing;
    const std::string before = setlocale(LC_NUMERIC, nullptr);
    Environment("ru_RU.UTF-8", nullptr, nullptr);
    calc::RefreshDecimalMark();
    EXPECT_EQ(setlocale(LC_NUMERIC, nullptr), before);
}

} // namespace
