#pragma once
// Builds a form's controls from its layout through the control layer and binds the handlers that
// the layout names to the form's methods. A name that the form does not offer (a field, a handler)
// is an error when the form is created, never a silent no-op.

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "ui/forms/FormLayout.h"
#include "ui/toolkit/Toolkit.h"

namespace ui {

// A name in a layout that matches nothing in its form.
class TLayoutError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// What the builder needs of a form, its class erased: a field to receive each control, and the
// handler of each name.
struct TFormBindings {
    // Stores the control in the field of its name; throws TLayoutError when there is no such field
    // or it is of another class.
    std::function<void(toolkit::TControl& control)> BindField;
    // Returns the handler of that name, or an empty function when there is none.
    std::function<toolkit::TNotifyEvent(std::string_view name)> NotifyHandler;
    std::function<toolkit::TKeyPressEvent(std::string_view name)> KeyPressHandler;
    // Throws TLayoutError naming the first field that received no control.
    std::function<void()> CheckAllFieldsBound;
};

// Creates every control of the layout in its creation order, owned by the form, and gives the form
// its caption, font, place, client size and border. The layout is taken as it is: scale it first.
void BuildForm(toolkit::TForm& form, const TFormLayout& layout, const TFormBindings& bindings);

// The layout fitted to the running screen: the density of the screen, the text height of the
// layout's font as the backend measures it (ScalingRule.h).
TFormLayout ScaledForScreen(const TFormLayout& design);
// The same for a screen of the given density (the monitor a form was moved onto).
TFormLayout ScaledForDensity(const TFormLayout& design, int pixelsPerInch);

// Gives a built form and each of its controls the fonts, places and sizes of the layout again (the
// same layout scaled for another density); the form keeps its place on the screen.
void RelayOutForm(toolkit::TForm& form, const TFormLayout& layout);

// The fields and handler methods that a form class offers by name, as the platform's published
// section would; the list of fields is in the class's order of declaration.
template <class TFormClass>
struct TPublished {
    using TField = std::variant<toolkit::TGroupBox* TFormClass::*, toolkit::TLabel* TFormClass::*,
                                toolkit::TComboBox* TFormClass::*, toolkit::TEdit* TFormClass::*,
                                toolkit::TButton* TFormClass::*, toolkit::TGrid* TFormClass::*>;
    using TNotifyMethod = void (TFormClass::*)(toolkit::TObject* Sender);
    using TKeyPressMethod = void (TFormClass::*)(toolkit::TObject* Sender, char& Key);

    using TFieldEntry = std::pair<std::string_view, TField>;
    using TNotifyEntry = std::pair<std::string_view, TNotifyMethod>;
    using TKeyPressEntry = std::pair<std::string_view, TKeyPressMethod>;

    // Views of constant tables, so that a form's names are data from the start and no static
    // constructor builds them.
    std::span<const TFieldEntry> Fields;
    std::span<const TNotifyEntry> NotifyHandlers;
    std::span<const TKeyPressEntry> KeyPressHandlers;
};

namespace detail {

template <class Entry>
const Entry* FindByName(std::span<const Entry> entries, std::string_view name)
{
    for (const Entry& entry : entries) {
        if (entry.first == name) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace detail

template <class TFormClass>
TFormBindings Bindings(TFormClass& form, const TPublished<TFormClass>& published)
{
    TFormBindings bindings;
    bindings.BindField = [&form, &published](toolkit::TControl& control) {
        const auto* field = detail::FindByName(published.Fields, control.Name());
        if (field == nullptr) {
            throw TLayoutError(form.Name() + ": no field for the control " + control.Name());
        }
        std::visit(
            [&](auto member) {
                using TFieldClass = std::remove_pointer_t<std::remove_reference_t<decltype(form.*member)>>;
                auto* typed = dynamic_cast<TFieldClass*>(&control);
                if (typed == nullptr) {
                    throw TLayoutError(form.Name() + ": the field " + control.Name() + " is of another class");
                }
                form.*member = typed;
            },
            field->second);
    };
    bindings.NotifyHandler = [&form, &published](std::string_view name) -> toolkit::TNotifyEvent {
        const auto* handler = detail::FindByName(published.NotifyHandlers, name);
        return handler == nullptr ? toolkit::TNotifyEvent{} : toolkit::Method(&form, handler->second);
    };
    bindings.KeyPressHandler = [&form, &published](std::string_view name) -> toolkit::TKeyPressEvent {
        const auto* handler = detail::FindByName(published.KeyPressHandlers, name);
        return handler == nullptr ? toolkit::TKeyPressEvent{} : toolkit::Method(&form, handler->second);
    };
    bindings.CheckAllFieldsBound = [&form, &published] {
        for (const auto& [name, member] : published.Fields) {
            const bool bound = std::visit([&](auto field) { return form.*field != nullptr; }, member);
            if (!bound) {
                throw TLayoutError(form.Name() + ": the layout has no control for the field " + std::string(name));
            }
        }
    };
    return bindings;
}

} // namespace ui
