#pragma once
// The roots of the control layer: TObject, the base of every event sender, and TComponent, which has
// a name and owns the components created with it as owner (the owner frees them when it goes).

#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

class TComponent : public TObject {
public:
    // The new component belongs to AOwner (may be null) and is freed with it.
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(index); }
    // The owned component of that name, or null.
    TComponent* FindComponent(std::string_view name) const;

private:
    std::string name_;
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_; // in creation order; freed in reverse order
};

} // namespace toolkit
