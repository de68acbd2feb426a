/*
 * Builds a message box as a tree of page elements, queued in the shared batch, so the page shows
 * none of it until a Flush. BuildBox makes the dialog first and hangs the caption bar, body and
 * buttons on it through TBoxBuilder, which records the number of each element it makes.
 * WebBackend::RunModal then opens the dialog, waits on it and removes the recorded elements.
 */
#include "ui/toolkit/web/WebBoxes.h"

#include "ui/toolkit/rules/InformationBoxLayout.h"
#include "ui/toolkit/web/WebEvents.h"
#include "ui/toolkit/web/WebPeer.h"

namespace toolkit::web {

namespace {

// Builds one box's elements through the batch, each placed in its parent as it is made.
class TBoxBuilder {
public:
    explicit TBoxBuilder(TBoxElements& box) : box_(box) {}

    // Records the number as soon as the element is made, since RunModal removes just the elements
    // listed in the box: one made directly through the batch would stay behind after closing. The
    // dialog comes from here without a parent.
    int Create(const char* tag, const char* className)
    {
        const int element = Batch().NewElement(tag, className);
        box_.Elements.push_back(element);
        return element;
    }

    int Append(int parent, const char* tag, const char* className)
    {
        const int child = Create(tag, className);
        Batch().CallOn(parent, "appendChild", TElementRef{child});
        return child;
    }

    int AppendButton(int parent, std::string_view caption, const char* attribute, const std::string& value)
    {
        const int button = Append(parent, "button", "kbt-button");
        Batch().Set(button, "type", "button");
        Batch().Set(button, "textContent", caption);
        Batch().SetAttribute(button, attribute, value);
        return button;
    }

private:
    TBoxElements& box_;
};

// Yes gives "3" and No gives "4", the TBoxEvent values to which RunModal casts the result of its
// wait.
std::string AnswerNumber(TBoxEvent answer)
{
    return std::to_string(static_cast<int>(answer));
}

} // namespace

TBoxElements BuildBox(const std::string& caption, const std::string& text, TBoxKind kind)
{
    TBoxElements box;
    TBoxBuilder builder(box);
    const int dialog = box.Dialog = builder.Create("dialog", kind == TBoxKind::Error ? "kbt-box kbt-error" : "kbt-box");
    // The dialog's number is the page's for as long as the box is open: its parts' ids are unique.
    const std::string id = "kbt-box-" + std::to_string(dialog);
    Batch().SetAttribute(dialog, "role", "alertdialog");
    Batch().SetAttribute(dialog, "aria-modal", "true");
    // For dialog number 57 these two name kbt-box-57-caption and kbt-box-57-text, so the ids set
    // on the title and the message below must keep the same suffixes.
    Batch().SetAttribute(dialog, "aria-labelledby", id + "-caption");
    Batch().SetAttribute(dialog, "aria-describedby", id + "-text");

    const int bar = builder.Append(dialog, "div", "kbt-box-caption");
    const int title = builder.Append(bar, "span", "kbt-box-title");
    Batch().Set(title, "id", id + "-caption");
    Batch().Set(title, "textContent", caption);
    // The caption bar's close button closes like OK; the keyboard reaches the box through OK.
    const int close = builder.Append(bar, "button", "kbt-box-close");
    Batch().Set(close, "type", "button");
    Batch().Set(close, "tabIndex", -1);
    Batch().SetAttribute(close, "aria-label", "Закрыть");
    Batch().SetAttribute(close, "data-closes", "");

    const int body = builder.Append(dialog, "div", "kbt-box-body");
    if (kind == TBoxKind::Error) {
        const int stop = builder.Append(body, "span", "kbt-stop-sign");
        Batch().SetAttribute(stop, "aria-hidden", "true");
    }
    const int message = builder.Append(body, "p", "kbt-box-text");
    Batch().Set(message, "id", id + "-text");
    // textContent takes the text literally: a "<" in a message shows as a character and starts no
    // markup.
    Batch().Set(message, "textContent", text);

    const int buttons = builder.Append(dialog, "div", "kbt-box-buttons");
    if (kind == TBoxKind::Question) {
        box.Button = builder.AppendButton(buttons, "Да", "data-answer", AnswerNumber(TBoxEvent::Yes));
        builder.AppendButton(buttons, "Нет", "data-answer", AnswerNumber(TBoxEvent::No));
        // Carries no number of its own: it ends the box as Closed, which AskYesNoCancel turns into
        // Cancel.
        builder.AppendButton(buttons, "Отмена", "data-closes", "");
    } else {
        box.Button = builder.AppendButton(buttons, InformationBoxButtonCaption, "data-closes", "");
    }
    return box;
}

} // namespace toolkit::web
