#pragma once
// Rows of cells as the order's file writes them: RFC 4180 with ';' between cells. A cell holding
// ';', a quote or a line break is quoted, its quotes doubled; rows end with CR LF. The reader takes
// CR LF or LF, returns one row at a time (a file's memory is one row), and says on which line of
// the text (counted from 1, as an editor counts) a row starts.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace order {

//   "6" -> "6",   "a;b" -> "\"a;b\"",   "say \"hi\"" -> "\"say \"\"hi\"\"\"".
std::string CsvCell(std::string_view text);
// The cells joined by ';', each by CsvCell, and CR LF.
std::string CsvRow(const std::vector<std::string>& cells);

class TCsvReader {
public:
    enum class TStep { Row, End, Failure };

    explicit TCsvReader(std::string_view text) : text_(text) {}

    // The next row into Cells() and Line(); End after the last; Failure with Reason() and Line():
    //   "кавычка посреди ячейки без кавычек",  "после закрывающей кавычки нет «;»",
    //   "файл обрывается внутри кавычек",  "файл обрывается посреди строки" (no line break at the end).
    TStep Next();
    const std::vector<std::string>& Cells() const { return cells_; }
    std::size_t Line() const { return rowLine_; }
    const std::string& Reason() const { return reason_; }

private:
    TStep Fail(std::string reason);
    bool AtRowEnd() const;
    void SkipRowEnd();
    bool ReadQuoted(std::string& cell);

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    std::size_t rowLine_ = 1;
    std::vector<std::string> cells_;
    std::string reason_;
};

} // namespace order
