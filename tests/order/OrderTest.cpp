// The order's model: its edits and undo, the running totals against totals summed afresh, the
// header fields, and that a failing edit changes nothing.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ExpectFailure.h"
#include "calc/Failures.h"
#include "order/Money.h"
#include "order/Order.h"
#include "order/OrderError.h"
#include "tests/calc/WithDecimalMark.h"

namespace {

using order::TCountBy;
using order::TEdit;
using order::TLineInput;
using order::TOrder;
using order::TTimberKind;

// Makes a board line of 0,045 m³ a piece, so expected figures can be worked by hand: 10 pieces are
// 0,45 m³, and at the default price of 12500 per m³ they cost 5 625,00.
TLineInput Board(std::string count, std::string price = "12500")
{
    return {{TTimberKind::EdgedBoard, "6", "150", "50", ""}, TCountBy::Pieces, std::move(count), std::move(price)};
}

// The default empty price makes an unpriced line, which adds pieces and volume to the totals but
// no cost. The table has no log of 8 m and 100 cm, and tests ask for that one to be refused.
TLineInput Log(std::string length, std::string diameter, std::string count, std::string price = "")
{
    return {{TTimberKind::RoundLog, std::move(length), "", "", std::move(diameter)}, TCountBy::Pieces, std::move(count),
            std::move(price)};
}

// What a line shows, to tell lines apart and to see that nothing changed.
std::vector<std::string> Shown(const TOrder& order)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < order.LineCount(); ++i) lines.push_back(order::Explanation(order.Line(i)));
    return lines;
}

// The totals summed afresh from the lines.
order::TTotals Summed(const TOrder& order)
{
    order::TTotals totals;
    for (std::size_t i = 0; i < order.LineCount(); ++i) {
        // A line without a cost still counts its pieces and volume. The log of 12 pieces below
        // adds 12 and 2,88 m³, nothing to the cost, and 1 to UnpricedLines.
        const order::TLine& line = order.Line(i);
        totals.Pieces += line.Pieces;
        totals.Volume += line.VolumeInUnits;
        if (line.Cost) totals.Cost += *line.Cost;
        totals.UnpricedLines += line.Cost ? 0 : 1;
    }
    return totals;
}

// Compares the order's running totals with the lines as they stand now. All four checks are
// EXPECT, so one wrong figure does not hide the others.
void ExpectTotalsSummed(const TOrder& order)
{
    const order::TTotals summed = Summed(order);
    EXPECT_EQ(order.Totals().Pieces, summed.Pieces);
    EXPECT_EQ(order.Totals().Volume, summed.Volume);
    EXPECT_EQ(order.Totals().Cost, summed.Cost);
    EXPECT_EQ(order.Totals().UnpricedLines, summed.UnpricedLines);
}

TEST(Order, TotalsAreExactSumsOfTheShownFigures)
{
    // Texts such as "0,01" are read with the current decimal mark, so it is set before the first
    // edit.
    const kubaturnik_test::WithDecimalMark mark(',');
    TOrder order;
    ASSERT_EQ(order.Add(Board("10")), TEdit::Done);             // 0,45 m³, 5 625,00 ₽
    ASSERT_EQ(order.Add(Log("4,5", "24", "12")), TEdit::Done);  // 2,88 m³, no price
    ASSERT_EQ(order.Add(Log("7,5", "15", "10", "0,01")), TEdit::Done);  // 1,82 m³, 0,0182 ₽ -> 0,02 ₽
    // 10 + 12 + 10 pieces, and 0,45 + 2,88 + 1,82 = 5,15 m³. The cost is the sum of the rounded
    // line costs, 5 625,00 + 0,02, with the unpriced log left out.
    EXPECT_EQ(order.Totals().Pieces, 32);
    EXPECT_EQ(order::FixedText(order.Totals().Volume, ',', 0, ""), "5,15");
    EXPECT_EQ(order::MoneyText(order.Totals().Cost), "5\u00A0625,02\u00A0₽");
    EXPECT_EQ(order.Totals().UnpricedLines, 1u);
    order.SetVatChoice(order::TVatChoice::Included);
    // With VAT of 20 % inside the sum, the tax is 20/120 of it, hence the sixth. On top it is a
    // fifth of the sum, 1 125,004, rounded to 1 125,00 before it is added to 5 625,02.
    EXPECT_EQ(order::MoneyText(*order.Vat().Vat), "937,50\u00A0₽");  // 5 625,02 / 6 = 937,503
    order.SetVatChoice(order::TVatChoice::OnTop);
    EXPECT_EQ(order::MoneyText(*order.Vat().Vat), "1\u00A0125,00\u00A0₽");  // 1 125,004
    EXPECT_EQ(order::MoneyText(order.Vat().TotalToPay), "6\u00A0750,02\u00A0₽");
    // The mark is looked up when the text is made, so the same sum now shows a point without any
    // edit to the order.
    const kubaturnik_test::WithDecimalMark point('.');
    EXPECT_EQ(order::MoneyText(order.Vat().TotalToPay), "6\u00A0750.02\u00A0₽");
}

TEST(Order, EditsMoveAndUndoLines)
{
    const kubaturnik_test::WithDecimalMark mark(',');
    TOrder order;
    order.Add(Board("1"));
    order.Add(Board("2"));
    order.Add(Board("3"));
    const std::vector<std::string> first = Shown(order);
    // The copy stands next to its original, so the pieces now read 1, 1, 2, 3.
    order.Duplicate(0);
    EXPECT_EQ(Shown(order), (std::vector{first[0], first[0], first[1], first[2]}));
    // Moving the first line up or the last one down returns false and changes nothing. An index
    // past the end throws instead, as AFailingEditChangesNothing checks.
    EXPECT_FALSE(order.MoveUp(0));
    EXPECT_FALSE(order.MoveDown(3));
    // This swaps the two equal lines, which Shown cannot tell apart; MoveUp(3) then swaps the last
    // two, giving 1, 1, 3, 2.
    EXPECT_TRUE(order.MoveDown(0));
    EXPECT_TRUE(order.MoveUp(3));
    EXPECT_EQ(Shown(order), (std::vector{first[0], first[0], first[2], first[1]}));
    EXPECT_FALSE(order.CanUndo());  // adding, copying and moving are not undone

    // From 1, 1, 3, 2 the removal leaves 1, 1, 2, the change makes it 7, 1, 2 and the move 1, 7,
    // 2. Undo takes the latest edit first, so the change must be reverted at index 1, not at index
    // 0 where it was made.
    order.Remove(2);                             // the "3"
    ASSERT_EQ(order.Change(0, Board("7")), TEdit::Done);
    order.MoveDown(0);                           // the changed line moves; its undo follows it
    ExpectTotalsSummed(order);
    EXPECT_TRUE(order.Undo());                   // the change, found where the line now stands
    EXPECT_EQ(Shown(order), (std::vector{first[0], first[0], first[1]}));
    EXPECT_TRUE(order.Undo());                   // the removal, back at its place
    EXPECT_EQ(Shown(order), (std::vector{first[0], first[0], first[2], first[1]}));
    EXPECT_FALSE(order.Undo());
    ExpectTotalsSummed(order);

    // A removed line comes back last when fewer lines are left than its place.
    order.Remove(3);
    order.Remove(2);
    order.Remove(1);
    // Three removals left a single line. These two undos bring back the second "1" and the "3",
    // while the removal of the "2" from place 3 stays waiting beneath the removals made next.
    EXPECT_TRUE(order.Undo());
    EXPECT_TRUE(order.Undo());
    order.Remove(0);
    order.Remove(0);
    EXPECT_TRUE(order.Undo());
    EXPECT_TRUE(order.Undo());
    // The oldest removal comes last: by now three lines stand again, so place 3 is the end of the
    // order.
    EXPECT_TRUE(order.Undo());
    EXPECT_EQ(Shown(order), (std::vector{first[0], first[0], first[2], first[1]}));
}

TEST(Order, KeepsTheLastHundredEditsToUndo)
{
    const kubaturnik_test::WithDecimalMark mark(',');
    TOrder order;
    order.Add(Board("1"));
    for (int pieces = 2; pieces <= 102; ++pieces)  // 101 changes: the first is dropped
        ASSERT_EQ(order.Change(0, Board(std::to_string(pieces))), TEdit::Done);
    // A hundred undos lead back to the state before the second change, which is 2 pieces. The step
    // from 1 to 2 was dropped, so the next Undo returns false although the line never gets back to
    // 1.
    for (int undone = 0; undone < 100; ++undone)
        ASSERT_TRUE(order.Undo()) << undone;
    EXPECT_FALSE(order.Undo());
    TOrder second;
    second.Add(Board("2"));
    EXPECT_EQ(Shown(order), Shown(second));
    ExpectTotalsSummed(order);
}

TEST(Order, AFailingEditChangesNothing)
{
    const kubaturnik_test::WithDecimalMark mark(',');
    TOrder order;
    order.Add(Board("10"));
    order.Add(Log("3", "20", "5"));
    const std::vector<std::string> before = Shown(order);
    // A copy, not a reference, since the comparison at the end needs the totals as they were
    // before the failing edits.
    const order::TTotals totals = order.Totals();
    // A price takes at most two decimals, and breaking that is the order's own error; a count that
    // is no number fails in the conversion with another type.
    EXPECT_THROW(order.Add(Board("1", "1,234")), order::OrderError);
    EXPECT_THROW(order.Add(Board("ab")), calc::ConversionError);
    EXPECT_THROW(order.Change(1, Board("-1")), order::OrderError);
    // A size missing from the log table is an answer, not an exception, so a caller has to look at
    // the returned TEdit.
    EXPECT_EQ(order.Add(Log("8", "100", "3")), TEdit::NoSuchLog);
    EXPECT_EQ(order.Change(0, Log("8", "100", "3")), TEdit::NoSuchLog);
    order_test::ExpectFailure<order::OrderError>([&] { order.Remove(2); }, "Нет строки 3: в смете 2 строки.");
    EXPECT_THROW(order.Change(5, Board("1")), order::OrderError);
    EXPECT_THROW(order.Duplicate(2), order::OrderError);
    EXPECT_THROW(order.MoveUp(2), order::OrderError);
    EXPECT_THROW(order.Line(2), order::OrderError);
    EXPECT_EQ(Shown(order), before);
    EXPECT_EQ(order.Totals().Cost, totals.Cost);
    EXPECT_EQ(order.Totals().Volume, totals.Volume);
    // The refused Change and Remove calls must not leave an undo entry behind either, or a later
    // Undo would revert an edit that never took place.
    EXPECT_FALSE(order.CanUndo());
}

TEST(Order, HoldsTenThousandLinesAndNoMore)
{
    const kubaturnik_test::WithDecimalMark mark(',');
    TOrder order;
    // Line i holds i + 1 pieces, so the sum is 10 000 · 10 001 / 2 = 50 005 000 pieces, and times
    // 0,045 that is 2 250 225 m³.
    for (std::size_t i = 0; i < TOrder::kMostLines; ++i) order.Add(Board(std::to_string(i + 1)));
    EXPECT_EQ(order.Totals().Pieces, 50'005'000);
    EXPECT_EQ(order::FixedText(order.Totals().Volume, ',', 0, ""), "2250225");
    order_test::ExpectFailure<order::OrderError>([&] { order.Add(Board("1")); },
                                                 "В смете уже 10\u00A0000 строк: больше в неё не входит.");
    EXPECT_THROW(order.Duplicate(0), order::OrderError);
    // Frees one place and fills it again, so the order is full while the removal still waits to be
    // undone.
    order.Remove(0);
    order.Add(Board("1"));
    EXPECT_THROW(order.Undo(), order::OrderError);  // the removed line has no room to come back
    // The refused Undo keeps its entry: the removed line is not lost just because there was no
    // room for it.
    EXPECT_TRUE(order.CanUndo());
    EXPECT_EQ(order.LineCount(), TOrder::kMostLines);
    ExpectTotalsSummed(order);
}

// A seeded run of random edits: the running totals stay the totals summed afresh.
TEST(Order, RunningTotalsStayTheSumsThroughAnyEdits)
{
    const kubaturnik_test::WithDecimalMark mark(',');
    // A fixed seed and plain remainders repeat the same run everywhere; the standard library's
    // distributions may give different numbers on different platforms.
    std::mt19937 random(3);
    TOrder order;
    // count must not be 0, as the remainder would be undefined; the empty order is therefore sent
    // to Add before any index is drawn.
    const auto any = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    for (int step = 0; step < 2000; ++step) {
        const std::string count = std::to_string(1 + random() % 100000);
        const std::string price = random() % 4 == 0 ? "" : std::to_string(random() % 10000000) + ",99";
        const TLineInput input = random() % 2 ? Board(count, price) : Log(random() % 2 ? "7,5" : "4,5", "75", count, price);
        // Each step adds at most one line, so 2000 steps stay far below kMostLines and no edit can
        // fail for want of room.
        if (order.LineCount() == 0 || random() % 3 == 0) {
            order.Add(input);
            continue;
        }
        const std::size_t at = any(order.LineCount());
        switch (random() % 5) {
        case 0: order.Change(at, input); break;
        case 1: order.Remove(at); break;
        case 2: order.Duplicate(at); break;
        case 3: order.MoveDown(at); break;
        // Undo with nothing to undo just returns false, as MoveDown does on the last line, so
        // neither needs a check here.
        default: order.Undo(); break;
        }
    }
    // One check at the end is enough to catch drift, since a wrong step would be carried along in
    // the running totals.
    ExpectTotalsSummed(order);
}

TEST(Order, HeaderFields)
{
    TOrder order;
    order.SetNote("ООО «Стройка»\nдоставка к 9:00");
    EXPECT_EQ(order.Note(), "ООО «Стройка»\nдоставка к 9:00");
    EXPECT_NO_THROW(order.SetNote(std::string(2000, 'x')));
    // 1000 letters of one byte and 1000 of two bytes in UTF-8 make 2000 characters in 3000 bytes:
    // the limit counts characters, not bytes.
    EXPECT_NO_THROW(order.SetNote(std::string(1000, 'x') + [] { std::string s; for (int i = 0; i < 1000; ++i) s += "ё"; return s; }()));
    order_test::ExpectFailure<order::OrderError>([&] { order.SetNote(std::string(2001, 'x')); },
                                                 "Примечание длиннее 2\u00A0000 знаков: в нём 2\u00A0001.");
    // Ill-formed UTF-8 of several kinds: a byte that never occurs, a sequence cut short, overlong
    // forms, a surrogate and a value beyond U+10FFFF.
    for (const char* bad : {"\xFF", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE0\x80\xAF"}) {
        EXPECT_THROW(order.SetNote(bad), order::OrderError);
    }
    // The last accepted note, of 3000 bytes, is still there after all the refused ones.
    EXPECT_EQ(order.Note().size(), 3000u);

    order.SetNumber("0042");
    EXPECT_EQ(order.Number(), 42);
    EXPECT_THROW(order.SetNumber("-1"), order::OrderError);
    EXPECT_THROW(order.SetNumber("N5"), calc::ConversionError);
    EXPECT_EQ(order.Number(), 42);
    // Empty text clears the number instead of failing as a number that cannot be read.
    order.SetNumber("");
    EXPECT_FALSE(order.Number().has_value());

    struct Row { const char* text; const char* message; };
    // The first three break the written form, the rest name days that do not exist. 1900 is no
    // leap year, being divisible by 100 but not by 400; 2000 below is one.
    const Row bad[] = {
        {"3.1.2027", "'3.1.2027' — дата пишется как ДД.ММ.ГГГГ, например 03.01.2027."},
        {"03-01-2027", "'03-01-2027' — дата пишется как ДД.ММ.ГГГГ, например 03.01.2027."},
        {"0a.01.2027", "'0a.01.2027' — дата пишется как ДД.ММ.ГГГГ, например 03.01.2027."},
        {"29.02.2027", "'29.02.2027' — такой даты нет."},
        {"29.02.1900", "'29.02.1900' — такой даты нет."},
        {"31.04.2027", "'31.04.2027' — такой даты нет."},
        {"01.13.2027", "'01.13.2027' — такой даты нет."},
        {"00.01.2027", "'00.01.2027' — такой даты нет."},
        {"01.01.0000", "'01.01.0000' — такой даты нет."},
    };
    for (const Row& row : bad) {
        order_test::ExpectFailure<order::OrderError>([&] { order.SetDate(row.text); }, row.message);
    }
    // None of the refused dates may have been stored, not even in part.
    EXPECT_FALSE(order.Date().has_value());
    for (const char* good : {"03.01.2027", "29.02.2028", "29.02.2000", "31.12.9999"}) {
        order.SetDate(good);
        EXPECT_EQ(order::DateText(*order.Date()), good);
    }
}

} // namespace
