/*
 * Lays an order out as printed pages: a list of texts per page, each with its position, size and
 * font, and no drawing. Text is wrapped with the caller's measuring function and gathered into
 * blocks, each placed from a top of 0. TPager then shifts the blocks down the page one after
 * another, opening pages and repeating the table's header as it goes. The order of calls is the
 * order on paper: heading, note, table header, lines, totals, and last the page numbers, which
 * need the final count.
 */
#include "order/OrderPages.h"

#include <array>
#include <utility>

#include "calc/NumericText.h"
#include "order/Money.h"
#include "order/OrderTable.h"

namespace order {

namespace {

constexpr TPrintFont kTitleFont{12, true};
constexpr TPrintFont kHeadingFont{11, true};
constexpr TPrintFont kBodyFont{9, false};
constexpr TPrintFont kHeaderRowFont{9, true};
constexpr TPrintFont kExplanationFont{8, false};
constexpr int kLeft = kPageMargin;
constexpr int kRight = kPageWidth - kPageMargin;
constexpr int kColumnGap = 20;
constexpr int kBlockGap = 12;

// The width is the step to the next column; the text itself gets kColumnGap less, so 570 of the
// 590 for the size.
struct TColumn {
    const char* title;
    int width;
    bool right;  // numbers stand at the right of their column
};

constexpr std::array<TColumn, 6> kColumns = {{
    {"№", 90, true},
    {"Вид и размер", 590, false},
    {"Количество", 300, true},
    {"Объём, м³", 220, true},
    {"Цена за м³", 280, true},
    {"Стоимость", 320, true},
}};
// The widths add up to 1800 and must fill the space between the margins exactly. The numbers are
// repeated here by hand, so a changed column has to be changed in both places.
static_assert(90 + 590 + 300 + 220 + 280 + 320 == kRight - kLeft);

std::size_t Utf8Length(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    // A byte below 0xC0 counts as one, be it ASCII or a stray continuation byte. The result is at
    // least 1 and stops at the end of the text, so a cut-off character cannot run past it and the
    // caller's loop keeps moving.
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size() - at);
}

// The text in lines of at most width: broken at spaces, a word wider than a line at its characters.
std::vector<std::string> Wrapped(std::string_view text, const TPrintFont& font, int width, const TTextWidth& measure)
{
    std::vector<std::string> lines;
    std::string line;
    const auto place = [&](std::string_view word) {
        const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (measure(joined, font) <= width) {
            line = joined;
            return;
        }
        // The word goes to a fresh line, character by character. If it fits there it ends up whole
        // in line, and the next word may still join it.
        if (!line.empty()) lines.push_back(std::exchange(line, ""));
        for (std::size_t at = 0; at < word.size();) {
            const std::size_t length = Utf8Length(word, at);
            const std::string longer = line + std::string(word.substr(at, length));
            // On a break, at stays put and the same character is tried again on the empty line. An
            // empty line takes a character of any width; otherwise one wider than the box would
            // loop forever.
            if (!line.empty() && measure(longer, font) > width) lines.push_back(std::exchange(line, ""));
            else {
                line = longer;
                at += length;
            }
        }
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        // '\r' parts words like a space, so "\r\n" makes one break, not two. With no separator
        // left, space is the text's end and start then passes it, which ends the loop.
        const std::size_t space = std::min(text.find_first_of(" \r\n", start), text.size());
        if (space > start) place(text.substr(start, space - start));
        // The line is pushed even when empty, which keeps blank lines: "a\n\nb" gives "a", "" and
        // "b".
        if (space < text.size() && text[space] == '\n') {
            lines.push_back(std::exchange(line, ""));
        }
        start = space + 1;
    }
    // An empty text still gives one empty line, so it takes up a line's height. A final '\n' adds
    // no further line: "a\n" is just "a".
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

// Texts of one block, placed from its own top; moved to the page as a whole.
struct TBlock {
    std::vector<TPlacedText> texts;
    int height = 0;
};

class TBlockBuilder {
public:
    explicit TBlockBuilder(const TTextWidth& measure) : measure_(measure) {}

    // The text wrapped into the box at x of the given width, from top; the height it takes.
    int Put(TBlock& block, std::string_view text, const TPrintFont& font, int x, int top, int width, bool right,
            std::optional<std::size_t> line) const
    {
        const std::vector<std::string> lines = Wrapped(text, font, width, measure_);
        const int height = LineHeight(font);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // An empty line gets no text but still takes its height, since the position comes from
            // i and the height from the number of lines.
            if (lines[i].empty()) continue;
            // A single character can be wider than the box; the cap keeps left from falling before
            // x when aligning right.
            const int textWidth = std::min(measure_(lines[i], font), width);
            const int left = right ? x + width - textWidth : x;
            block.texts.push_back({lines[i], left, top + static_cast<int>(i) * height, textWidth, height, font, line});
        }
        const int taken = static_cast<int>(lines.size()) * height;
        // The maximum, not a sum: the cells of a row share one top, and the tallest decides.
        block.height = std::max(block.height, top + taken);
        return taken;
    }

    // A row of the table's columns; the height of its tallest cell.
    int Row(TBlock& block, const std::array<std::string, kColumns.size()>& cells, const TPrintFont& font, int top,
            std::optional<std::size_t> line) const
    {
        int x = kLeft, tallest = 0;
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            tallest = std::max(tallest, Put(block, cells[c], font, x, top, kColumns[c].width - kColumnGap, kColumns[c].right, line));
            x += kColumns[c].width;
        }
        return tallest;
    }

private:
    // Only a reference is kept, so the measuring function must outlive the builder.
    const TTextWidth& measure_;
};

std::string CountText(const TLine& line)
{
    std::string text = GroupedWhole(line.Pieces) + " шт.";
    if (line.WantedVolume) text += " (на " + ExactDecimalText(*line.WantedVolume, calc::DecimalMark()) + " м³)";
    return text;
}

TBlock LineBlock(const TOrder& order, std::size_t index, const TBlockBuilder& builder)
{
    const TLine& line = order.Line(index);
    TBlock block;
    const int rowHeight = builder.Row(block,
                                      {std::to_string(index + 1), KindText(line.Size.Kind) + " " + SizeText(line.Size), CountText(line),
                                       LineVolumeText(line), line.Price ? MoneyText(*line.Price) : "без цены",
                                       line.Cost ? MoneyText(*line.Cost) : "—"},
                                      kBodyFont, 0, index);
    // The explanation starts under the tallest cell, indented past the number column, and is in
    // the same block, so a line and its explanation stay on one page list.
    const int indent = kColumns[0].width;
    builder.Put(block, Explanation(line), kExplanationFont, kLeft + indent, rowHeight, kRight - kLeft - indent, false, index);
    block.height += kBlockGap;
    return block;
}

TBlock HeaderRow(const TBlockBuilder& builder)
{
    TBlock block;
    std::array<std::string, kColumns.size()> titles;
    for (std::size_t c = 0; c < kColumns.size(); ++c) titles[c] = kColumns[c].title;
    builder.Row(block, titles, kHeaderRowFont, 0, std::nullopt);
    block.height += kBlockGap;
    return block;
}

TBlock HeadingBlock(const TOrder& order, const TPageHeading& heading, const TBlockBuilder& builder)
{
    TBlock block;
    const int width = kRight - kLeft;
    // Put returns the height taken, so a title that wraps to two lines pushes the order's own
    // heading down with it.
    int top = builder.Put(block, heading.Title, kTitleFont, kLeft, 0, width, false, std::nullopt) + 20;
    std::string title = "Смета";
    if (order.Number()) title += " № " + std::to_string(*order.Number());
    title += " от " + (order.Date() ? DateText(*order.Date()) : heading.Today);
    builder.Put(block, title, kHeadingFont, kLeft, top, width, false, std::nullopt);
    block.height += 10;
    return block;
}

// The note, a block per printed line, since a note of many lines may run over a page.
std::vector<TBlock> NoteBlocks(const TOrder& order, const TTextWidth& measure, const TBlockBuilder& builder)
{
    std::vector<TBlock> blocks;
    if (order.Note().empty()) return blocks;
    // The note is wrapped here first to cut it into blocks. Put then wraps each piece again, which
    // leaves a line that already fits as it is, and a blank one keeps its height.
    for (const std::string& line : Wrapped("Покупатель / примечание: " + order.Note(), kBodyFont, kRight - kLeft, measure)) {
        TBlock block;
        builder.Put(block, line, kBodyFont, kLeft, 0, kRight - kLeft, false, std::nullopt);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

TBlock TotalsBlock(const TOrder& order, const TBlockBuilder& builder)
{
    const TTotals& totals = order.Totals();
    std::vector<std::string> lines = {"Итого: " + GroupedWhole(totals.Pieces) + " шт., " + PlainVolume(totals.Volume) + " м³, " +
                                      MoneyText(totals.Cost)};
    if (totals.UnpricedLines > 0) lines.push_back("Строк без цены: " + std::to_string(totals.UnpricedLines) + ".");
    const TVatFigures vat = order.Vat();
    if (vat.Vat) lines.push_back(VatChoiceText(order.VatChoice()) + ": " + MoneyText(*vat.Vat));
    lines.push_back("К оплате: " + MoneyText(vat.TotalToPay));
    TBlock block;
    // The gap above the totals is inside the block, so it counts in the block's height.
    int top = 20;
    for (const std::string& text : lines) top += builder.Put(block, text, kHeadingFont, kLeft, top, kRight - kLeft, false, std::nullopt);
    return block;
}

// Holds the pages made so far and top_, where the next block goes on the last of them. A block's
// texts all go to one page; the block is never split.
class TPager {
public:
    TPager(const TBlockBuilder& builder, int bottom) : builder_(builder), bottom_(bottom) {}

    void Place(const TBlock& block, bool repeatsHeader = true)
    {
        if (pages_.empty() || (top_ + block.height > bottom_ && top_ > firstTop_)) NewPage(repeatsHeader);
        for (TPlacedText text : block.texts) {
            // Block texts count from the block's own top, so adding top_ is the whole move. A copy
            // is changed, and the block stays as it was.
            text.Y += top_;
            pages_.back().Texts.push_back(std::move(text));
        }
        top_ += block.height;
    }
    // The header row under what the page holds so far, with a gap.
    void StartTable()
    {
        top_ += 30;
        // The false matters: if the header row itself opens a new page, a repeated header there
        // would print it twice.
        Place(HeaderRow(builder_), false);
        firstTop_ = top_;
    }
    std::vector<TPrintPage> Finish()
    {
        // The number of pages is known only once everything is placed, so the footers are added
        // last. The pages are then moved out, so call this once, at the end.
        const std::string of = " из " + std::to_string(pages_.size());
        for (std::size_t p = 0; p < pages_.size(); ++p) {
            TBlock footer;
            builder_.Put(footer, "Страница " + std::to_string(p + 1) + of, kBodyFont, kLeft, 0, kRight - kLeft, true, std::nullopt);
            for (TPlacedText text : footer.texts) {
                // The Y that Put gave is replaced, so that the footer's lower edge lies on the
                // bottom margin.
                text.Y = kPageHeight - kPageMargin - text.Height;
                pages_[p].Texts.push_back(std::move(text));
            }
        }
        return std::move(pages_);
    }

private:
    void NewPage(bool withHeader)
    {
        pages_.emplace_back();
        top_ = kPageMargin;
        if (!withHeader) return;
        const TBlock header = HeaderRow(builder_);
        // The header's texts are added directly, not through Place, which may itself call NewPage.
        for (TPlacedText text : header.texts) {
            text.Y += top_;
            pages_.back().Texts.push_back(std::move(text));
        }
        top_ += header.height;
        firstTop_ = top_;
    }

    const TBlockBuilder& builder_;
    int bottom_;
    int top_ = kPageMargin;
    int firstTop_ = kPageMargin;
    std::vector<TPrintPage> pages_;
};

} // namespace

int LineHeight(const TPrintFont& font)
{
    // Adding 15, half of the divisor, rounds to the nearest whole: 9 points give 1158 / 30 = 38,
    // and 12 points give 1539 / 30 = 51.
    return (font.Points * 127 + 15) / 30;
}

std::vector<TPrintPage> OrderPages(const TOrder& order, const TPageHeading& heading, const TTextWidth& width)
{
    // The pager keeps a reference to this builder, so the builder is declared first and outlives
    // it.
    const TBlockBuilder builder(width);
    // The foot's page number stands below the content, with a gap.
    TPager pager(builder, kPageHeight - kPageMargin - LineHeight(kBodyFont) - 30);
    pager.Place(HeadingBlock(order, heading, builder), false);
    for (const TBlock& note : NoteBlocks(order, width, builder)) pager.Place(note, false);
    pager.StartTable();
    for (std::size_t i = 0; i < order.LineCount(); ++i) pager.Place(LineBlock(order, i, builder));
    // No repeated header: if the totals open a new page, there are no table rows under them to
    // head.
    pager.Place(TotalsBlock(order, builder), false);
    return pager.Finish();
}

} // namespace order
