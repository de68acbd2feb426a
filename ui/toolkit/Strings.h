#pragma once
// TStrings: the entries of a list, in order, that tells its list of every change.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

class TStrings {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // The entry at `index`; the empty text for any index outside the list (-1 among them).
    std::string Strings(int index) const;
    const std::vector<std::string>& Items() const { return items_; }

    void Assign(std::vector<std::string> items);

    // Set by the owning list.
    std::function<void()> OnChange;

private:
    void Changed();
    std::vector<std::string> items_;
};

} // namespace toolkit
