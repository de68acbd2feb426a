#include "ui/toolkit/Strings.h"

#include <algorithm>

namespace toolkit {

std::string TStrings::Strings(int index) const
{
    return index >= 0 && index < Count() ? items_[index] : std::string();
}

int TStrings::IndexOf(std::string_view text) const
{
    auto found = std::find(items_.begin(), items_.end(), text);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

int TStrings::Add(std::string_view text)
{
    items_.emplace_back(text);
    Changed();
    return Count() - 1;
}

void TStrings::Clear()
{
    items_.clear();
    Changed();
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
