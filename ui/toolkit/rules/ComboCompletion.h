#pragma once
// How an editable list answers a typed character and Backspace: which entry becomes selected and
// what its edit part shows. The native control only reports the keystroke and applies the answer.
//
// A printable character completes from the entries. The search text is the edit text before the
// highlighted part followed by the character, when part of the text is highlighted; otherwise the
// whole edit text followed by the character, wherever the caret stands. The first entry that begins
// with the search text becomes the selected one and is shown with the part after the search text
// highlighted; the character is consumed. When no entry begins with it, the character is left to
// the edit part, and the rule for other edits below decides the selection.
//   entries "10".."100", "100" all highlighted, '1' -> entry "10", shows "1[0]"
//   then '5'                                         -> entry "15", shows "15" (nothing highlighted)
//
// Backspace removes the highlighted part, or else the character before the caret (nothing at the
// start), and leaves the caret where the removed text began. Unless the edit text was empty, no entry
// is selected afterwards, also when the rest equals an entry or nothing was removed. In an empty
// edit part Backspace changes nothing.
//   "100", caret at the end -> "10", no entry selected
//
// Any other change of the edit text by the user (a character that begins no entry, Delete, cut,
// paste, undo) selects the first entry whose text equals the new edit text exactly, or none, so a
// calculation never reads a value that the list no longer shows.
//   entries "10".."100", "30" with a "7" typed behind it -> "307", no entry selected
//   "305" with the "5" deleted                            -> "30", entry "30"

#include <string>
#include <vector>

#include "ui/toolkit/Types.h"

namespace toolkit {

// `character` is one character in UTF-8; `index` the entry selected before.
TComboAnswer CompleteTypedCharacter(const std::vector<std::string>& entries, const TEditState& before,
                                    int index, const std::string& character);
TComboAnswer ApplyBackspace(const TEditState& before, int index);
// The entry selected after another edit that left `text` in the edit part (-1: none).
int SelectionAfterEdit(const std::vector<std::string>& entries, const std::string& text);

} // namespace toolkit
