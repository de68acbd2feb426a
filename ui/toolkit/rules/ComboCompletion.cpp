/*
 * Computes the selected entry and the new edit state from plain values, without touching a
 * control. Selection positions count characters while strings are cut at bytes, so each cut goes
 * through Utf8Offset. An index of -1 stands for no entry.
 */
#include "ui/toolkit/rules/ComboCompletion.h"

#include "ui/toolkit/rules/Utf8.h"

namespace toolkit {

namespace {

// The search text: the part before the highlight, or the whole text, followed by the character.
std::string SearchText(const TEditState& before, const std::string& character)
{
    // Text behind the highlight is left out of the search as well, not only the highlighted part.
    std::string head = before.SelLength > 0
        ? before.Text.substr(0, Utf8Offset(before.Text, before.SelStart))
        : before.Text;
    return head + character;
}

} // namespace

TComboAnswer CompleteTypedCharacter(const std::vector<std::string>& entries, const TEditState& before,
                                    int index, const std::string& character)
{
    std::string search = SearchText(before, character);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i];
        // The comparison is byte by byte, so case counts, and list order decides between several
        // matches.
        if (entry.starts_with(search)) {
            int typed = Utf8Length(search);
            return {true, static_cast<int>(i), {entry, typed, Utf8Length(entry) - typed}};
        }
    }
    return {false, index, before};
}

TComboAnswer ApplyBackspace(const TEditState& before, int index)
{
    if (before.Text.empty())
        return {true, index, before};
    int start = before.SelStart;
    int length = before.SelLength;
    // With no highlight the character before the caret becomes the removed range: "100" with the
    // caret at 3 gives start 2 and length 1, so bytes 2 to 3 go and the caret stands at 2.
    if (length == 0 && start > 0) {
        start -= 1;
        length = 1;
    }
    std::size_t from = Utf8Offset(before.Text, start);
    std::size_t to = Utf8Offset(before.Text, start + length);
    std::string text = before.Text.substr(0, from) + before.Text.substr(to);
    return {true, -1, {text, start, 0}};
}

int SelectionAfterEdit(const std::vector<std::string>& entries, const std::string& text)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == text)
            return static_cast<int>(i);
    return -1;
}

} // namespace toolkit
