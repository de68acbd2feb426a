/*
 * Looks up entries by position and replaces the whole list, calling OnChange once the new entries
 * are stored.
 */
#include "ui/toolkit/Strings.h"

namespace toolkit {

std::string TStrings::Strings(int index) const
{
    return index >= 0 && index < Count() ? items_[index] : std::string();
}

void TStrings::Assign(std::vector<std::string> items)
{
    items_ = std::move(items);
    Changed();
}

void TStrings::Changed()
{
    if (OnChange)
        OnChange();
}

} // namespace toolkit
