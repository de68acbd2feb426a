/*
 * Writes cells as quoted text and reads rows back with a cursor. CsvRow builds on CsvCell;
 * TCsvReader keeps a place and a line number in a text it does not own, so that text must outlive
 * it. Next gathers one row, using ReadQuoted for quoted cells and AtRowEnd with SkipRowEnd for the
 * line break, and clears the cells of the row before.
 */
#include "order/Csv.h"

#include <utility>

namespace order {

std::string CsvCell(std::string_view text)
{
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CsvRow(const std::vector<std::string>& cells)
{
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) row += ';';
        row += CsvCell(cells[i]);
    }
    row += "\r\n";
    return row;
}

TCsvReader::TStep TCsvReader::Fail(std::string reason)
{
    reason_ = std::move(reason);
    return TStep::Failure;
}

// Reads text_[at_], so callers first make sure that at_ is inside the text. A CR counts only with
// an LF after it; a lone CR is cell content.
bool TCsvReader::AtRowEnd() const
{
    return text_[at_] == '\n' || (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n');
}

void TCsvReader::SkipRowEnd()
{
    at_ += text_[at_] == '\r' ? 2 : 1;
    ++line_;
}

// From the opening quote to past the closing one; false when the text ends first.
bool TCsvReader::ReadQuoted(std::string& cell)
{
    for (++at_; at_ < text_.size(); ++at_) {
        const char c = text_[at_];
        if (c == '"') {
            if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                cell += '"';
                ++at_;
                continue;
            }
            ++at_;
            return true;
        }
        if (c == '\n') ++line_;
        cell += c;
    }
    return false;
}

TCsvReader::TStep TCsvReader::Next()
{
    cells_.clear();
    rowLine_ = line_;
    if (at_ >= text_.size()) return TStep::End;
    std::string cell;
    while (true) {
        if (at_ >= text_.size()) return Fail("файл обрывается посреди строки");
        if (text_[at_] == '"' && cell.empty()) {
            if (!ReadQuoted(cell)) return Fail("файл обрывается внутри кавычек");
            // After the closing quote only ';' or a row end may follow, so the next pass closes
            // the cell; without this check "a"b would be read as ab.
            if (at_ < text_.size() && text_[at_] != ';' && !AtRowEnd()) return Fail("после закрывающей кавычки нет «;»");
            continue;
        }
        if (text_[at_] == ';') {
            cells_.push_back(std::move(cell));
            // A moved-from string has unspecified content, and the quote test above relies on an
            // empty cell.
            cell.clear();
            ++at_;
            continue;
        }
        if (AtRowEnd()) {
            cells_.push_back(std::move(cell));
            SkipRowEnd();
            return TStep::Row;
        }
        if (text_[at_] == '"') return Fail("кавычка посреди ячейки без кавычек");
        cell += text_[at_++];
    }
}

} // namespace order
