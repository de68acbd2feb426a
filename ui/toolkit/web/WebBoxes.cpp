#include "ui/toolkit/web/WebBoxes.h"

#include "ui/toolkit/rules/InformationBoxLayout.h"
#include "ui/toolkit/web/WebEvents.h"
#include "ui/toolkit/web/WebPeer.h"

namespace toolkit::web {

namespace {

// A box is built and shown at once, directly: it is opened only after the batch is applied.
val CreateElement(const char* tag, const char* className)
{
    val element = Document().call<val>("createElement", std::string(tag));
    element.set("className", std::string(className));
    return element;
}

void SetAttribute(const val& element, const char* name, const std::string& value)
{
    element.call<void>("setAttribute", std::string(name), value);
}

val Append(const val& parent, const char* tag, const char* className)
{
    val child = CreateElement(tag, className);
    parent.call<void>("appendChild", child);
    return child;
}

val AppendButton(const val& parent, const std::string& caption, const char* attribute, const std::string& value)
{
    val button = Append(parent, "button", "kbt-button");
    button.set("type", std::string("button"));
    button.set("textContent", caption);
    SetAttribute(button, attribute, value);
    return button;
}

} // namespace

TBoxElements BuildBox(const std::string& caption, const std::string& text, TBoxKind kind)
{
    const std::string id = Page().call<std::string>("newId", std::string("kbt-box-"));
    val dialog = CreateElement("dialog", kind == TBoxKind::Error ? "kbt-box kbt-error" : "kbt-box");
    SetAttribute(dialog, "role", "alertdialog");
    SetAttribute(dialog, "aria-modal", "true");
    SetAttribute(dialog, "aria-labelledby", id + "-caption");
    SetAttribute(dialog, "aria-describedby", id + "-text");

    val bar = Append(dialog, "div", "kbt-box-caption");
    val title = Append(bar, "span", "kbt-box-title");
    title.set("id", id + "-caption");
    title.set("textContent", caption);
    // The caption bar's close button closes like OK; the keyboard reaches the box through OK.
    val close = Append(bar, "button", "kbt-box-close");
    close.set("type", std::string("button"));
    close.set("tabIndex", -1);
    SetAttribute(close, "aria-label", "Закрыть");
    SetAttribute(close, "data-closes", "");

    val body = Append(dialog, "div", "kbt-box-body");
    if (kind == TBoxKind::Error) {
        val stop = Append(body, "span", "kbt-stop-sign");
        SetAttribute(stop, "aria-hidden", "true");
    }
    val message = Append(body, "p", "kbt-box-text");
    message.set("id", id + "-text");
    message.set("textContent", text);

    val buttons = Append(dialog, "div", "kbt-box-buttons");
    if (kind == TBoxKind::Question) {
        val yes = AppendButton(buttons, "Да", "data-answer", std::to_string(static_cast<int>(TBoxEvent::Yes)));
        AppendButton(buttons, "Нет", "data-answer", std::to_string(static_cast<int>(TBoxEvent::No)));
        AppendButton(buttons, "Отмена", "data-closes", "");
        return {dialog, yes};
    }
    return {dialog, AppendButton(buttons, std::string(InformationBoxButtonCaption), "data-closes", "")};
}

} // namespace toolkit::web
