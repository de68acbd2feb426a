#include "ui/toolkit/Component.h"

#include <algorithm>

namespace toolkit {

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner)
{
    if (owner_ != nullptr)
        owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    // Later components may refer to earlier ones (a label to its list), so the last goes first.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        delete last; // its destructor takes it off the list
    }
    if (owner_ != nullptr)
        std::erase(owner_->components_, this);
}

TComponent* TComponent::FindComponent(std::string_view name) const
{
    auto found = std::find_if(components_.begin(), components_.end(),
                              [name](const TComponent* c) { return c->Name() == name; });
    return found == components_.end() ? nullptr : *found;
}

} // namespace toolkit
