/*
 * Reads the table's text line by line into rows. Words splits a line into bare and quoted words,
 * and ReadScenarioTable takes the first as the verb. A form line holds for the scenarios after it,
 * a scenario line opens a row, and what follows is added to the last row. The first error ends the
 * reading with an exception that names the line; step verbs are stored unchecked.
 */
#include "tests/ui/scenarios/ScenarioTable.h"

#include <stdexcept>

namespace windowtest {

namespace {

// Being noreturn, it lets Unescaped end in its default case without returning a char.
[[noreturn]] void Fail(int line, const std::string& what)
{
    throw std::invalid_argument("line " + std::to_string(line) + ": " + what);
}

char Unescaped(char escaped, int line)
{
    switch (escaped) {
    case '"': return '"';
    case '\\': return '\\';
    case 't': return '\t';
    case 'r': return '\r';
    case 'n': return '\n';
    default: Fail(line, std::string("unknown escape \\") + escaped);
    }
}

// The words of one line, its comment (from a "#" outside quotes) left off.
std::vector<TWord> Words(std::string_view line, int number)
{
    std::vector<TWord> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++at;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            TWord word{"", true};
            // Leaves only at the closing quote or through Fail; blanks and "#" in between belong
            // to the text.
            for (++at;; ++at) {
                if (at >= line.size())
                    Fail(number, "a text without its closing quote");
                if (line[at] == '"')
                    break;
                if (line[at] == '\\') {
                    // Steps onto the escaped character, so \" does not close the text.
                    if (++at >= line.size())
                        Fail(number, "a text without its closing quote");
                    word.Text += Unescaped(line[at], number);
                } else {
                    word.Text += line[at];
                }
            }
            ++at;
            // Only a blank or the line's end may follow the closing quote, so even a "#" directly
            // after it is refused.
            if (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r')
                Fail(number, "a text runs into the next word");
            words.push_back(std::move(word));
        } else {
            // A bare word also ends at a quote or "#": a#b is the word a and a comment.
            const std::size_t end = line.find_first_of(" \t\r\"#", at);
            words.push_back({std::string(line.substr(at, end - at)), false});
            at = end == std::string_view::npos ? line.size() : end;
        }
    }
    return words;
}

const std::string& BareWord(const std::vector<TWord>& words, std::size_t index, int line, const char* what)
{
    // Wants exactly index + 1 words, so a missing name and a surplus one fail alike.
    if (words.size() != index + 1 || words[index].Quoted)
        Fail(line, std::string("expected ") + what);
    return words[index].Text;
}

} // namespace

std::vector<TScenarioRow> ReadScenarioTable(std::string_view text)
{
    std::vector<TScenarioRow> rows;
    std::string form;
    int number = 0;
    // With <= the empty piece after a final line break is read too; it has no words and is
    // skipped.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++number;
        std::vector<TWord> words = Words(text.substr(start, end - start), number);
        start = end + 1;
        if (words.empty())
            continue;
        if (words[0].Quoted)
            Fail(number, "a step begins with its verb");
        const std::string verb = words[0].Text;
        words.erase(words.begin());
        if (verb == "form") {
            form = BareWord(words, 0, number, "one form name");
        } else if (verb == "scenario") {
            if (form.empty())
                Fail(number, "a scenario before any form line");
            // The row copies the form's name, so a later form line leaves it as it is.
            rows.push_back({form, BareWord(words, 0, number, "one scenario name"), {}, {}});
        } else if (rows.empty()) {
            Fail(number, "a step before any scenario line");
        } else if (verb == "fails-on") {
            if (words.size() != 2 || words[0].Quoted || !words[1].Quoted)
                Fail(number, "fails-on wants a backend and the reason as a text");
            // The reason must be written but is not kept.
            rows.back().FailsOn.push_back(words[0].Text);
        } else {
            rows.back().Steps.push_back({number, verb, std::move(words)});
        }
    }
    return rows;
}

} // namespace windowtest
