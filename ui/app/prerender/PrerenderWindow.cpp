// Writes the main window as the page's HTML, for the page to show before its module has started:
// the same layout, scaled by the same rule and in the same elements and classes as the web
// backend builds it (ui/toolkit/web), inert until the module's own window takes its place.
//   prerender_window <output.html>
// Run at build time on the build machine; the page's tests compare the copy with the module's
// window, place by place.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ui/app/Form1Layout.h"
#include "ui/forms/ScalingRule.h"
#include "ui/toolkit/web/CssFont.h"

namespace {

using ui::TControlClass;
using ui::TControlLayout;

// The captions' widths as the page measures them at the window font (11 px, Liberation Sans, the
// face Chromium draws; canvas widths rounded up). Only the widest against its design width sets
// the scale; the test of the pre-rendered window fails when these no longer match the page.
const std::map<std::string, int> CaptionWidths = {
    {"Длина в метрах:", 84},
    {"Ширина в миллиметрах:", 125},
    {"Толщина в миллиметрах:", 130},
    {"Количество:", 63},
    {"Диаметр в сантиметрах:", 125},
    {"Объём бруса в кубических метрах:", 179},
    {"Объём брёвен в кубических метрах:", 186},
    {"Объём досок в кубических метрах:", 179},
};

int CaptionWidth(const std::string& caption)
{
    const auto known = CaptionWidths.find(caption);
    if (known == CaptionWidths.end()) {
        std::fprintf(stderr, "prerender_window: no width for the caption \"%s\"\n", caption.c_str());
        std::exit(1);
    }
    return known->second;
}

std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Shown text in its own span, as the page shows it (page/Controls.js: showText).
std::string Text(const std::string& text)
{
    return text.empty() ? std::string() : "<span class=\"kbt-text\">" + Escaped(text) + "</span>";
}

std::string Place(const TControlLayout& control)
{
    return "left:" + std::to_string(control.Left) + "px;top:" + std::to_string(control.Top) + "px;width:" +
           std::to_string(control.Width) + "px;height:" + std::to_string(control.Height) + "px";
}

std::string Font(const ui::TFormLayout& form, bool bold)
{
    return "font:" + toolkit::web::CssFont({form.FontName, form.FontHeight, bold});
}

// One control inside its group box, as its peer builds it.
std::string ControlHtml(const ui::TFormLayout& form, const TControlLayout& control, bool result)
{
    const std::string style = " style=\"" + Place(control) + ";" + Font(form, control.Bold) + "\"";
    switch (control.Class) {
    case TControlClass::Label:
        if (result) // empty: as wide as no text
            return "<output class=\"kbt-label\" style=\"" + Place(control) + ";width:auto;min-width:0;" +
                   Font(form, control.Bold) + "\"></output>";
        // As wide as its text, and at least as the page measures it.
        return "<label class=\"kbt-label\" style=\"" + Place(control) + ";width:auto;min-width:" +
               std::to_string(CaptionWidth(control.Caption)) + "px;" + Font(form, control.Bold) + "\">" +
               Text(control.Caption) + "</label>";
    case TControlClass::ComboBox:
        return "<div class=\"kbt-combo\"" + style + "><input class=\"kbt-combo-edit\" type=\"text\" value=\"" +
               Escaped(control.Items.empty() ? "" : control.Items.front()) +
               "\"><span class=\"kbt-combo-button\"></span></div>";
    case TControlClass::Edit:
        return "<input class=\"kbt-edit\" type=\"text\" inputmode=\"numeric\" value=\"" + Escaped(control.Caption) +
               "\"" + style + ">";
    case TControlClass::Button:
        return "<button class=\"kbt-button\" type=\"button\"" + style + ">" + Text(control.Caption) + "</button>";
    case TControlClass::GroupBox: // holds the others
    case TControlClass::Grid:     // the main window has none
        break;
    }
    return "";
}

// The screen's order, as the page reads it: rows from the top (middles within a few pixels), each
// from the left.
void SortByPlace(std::vector<const TControlLayout*>& controls)
{
    std::stable_sort(controls.begin(), controls.end(), [](const TControlLayout* a, const TControlLayout* b) {
        const double middleA = a->Top + a->Height / 2.0;
        const double middleB = b->Top + b->Height / 2.0;
        return std::abs(middleA - middleB) < 6 ? a->Left < b->Left : middleA < middleB;
    });
}

std::string WindowHtml(const ui::TFormLayout& form)
{
    std::vector<std::string> results;
    for (const TControlLayout& control : form.Controls)
        if (control.Class == TControlClass::Label && !control.FocusControl.empty())
            results.push_back(control.FocusControl);
    std::vector<const TControlLayout*> groups;
    for (const TControlLayout& control : form.Controls)
        if (control.Class == TControlClass::GroupBox)
            groups.push_back(&control);
    SortByPlace(groups);

    // The page's heading is the window's caption, as the module sets it too.
    std::string html = "<h1 id=\"kubaturnik-title\" class=\"kbt-visually-hidden\">" + Escaped(form.Caption) + "</h1>";
    // The window's own command stands beside it as the page shows it, so the window stands where
    // the module's will.
    std::string command = ui::kOrderWindowCommand;
    if (const std::string ellipsis = "\u2026"; command.ends_with(ellipsis))
        command.erase(command.size() - ellipsis.size());
    // On a narrow screen the page shows the command as a tab beside the main window's (page/TabBar.js).
    html += "<div class=\"kbt-tabs kbt-prerendered\" role=\"tablist\" inert><button type=\"button\" class=\"kbt-tab\" "
            "role=\"tab\" aria-selected=\"true\">Калькулятор</button><button type=\"button\" class=\"kbt-tab\" role=\"tab\" "
            "aria-selected=\"false\">" + Escaped(command) + "</button></div>";
    html += "<nav class=\"kbt-window-commands kbt-prerendered\" inert><a href=\"#\">" + Escaped(command) + "</a></nav>";
    html += "<div class=\"kbt-form kbt-prerendered\" inert style=\"width:" +
                       std::to_string(form.ClientWidth) + "px;height:" + std::to_string(form.ClientHeight) + "px\">";
    for (const TControlLayout* group : groups) {
        html += "<div class=\"kbt-group\" role=\"group\" style=\"" + Place(*group) + ";--kbt-width:" +
                std::to_string(group->Width) + "\"><div class=\"kbt-frame-line\"></div><span class=\"kbt-caption\" style=\"" +
                Font(form, true) + "\">" + Text(group->Caption) + "</span>";
        std::vector<const TControlLayout*> inside;
        for (const TControlLayout& control : form.Controls)
            if (control.Parent == group->Name)
                inside.push_back(&control);
        SortByPlace(inside);
        for (const TControlLayout* control : inside) {
            const bool result = std::find(results.begin(), results.end(), control->Name) != results.end() &&
                                control->Class == TControlClass::Label;
            html += ControlHtml(form, *control, result);
        }
        html += "</div>";
    }
    return html + "</div>";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: prerender_window <output.html>\n");
        return 2;
    }
    // The page's density and line height, as the web backend reports them.
    const ui::TFormLayout& design = ui::Form1Layout();
    const ui::TFormLayout form = ui::ScaledLayout(
        design, 96, [&](int fontHeight) { return toolkit::web::CssLineHeight({design.FontName, fontHeight, false}); },
        [](int, bool, const std::string& caption) { return CaptionWidth(caption); });
    std::ofstream out(argv[1], std::ios::binary);
    out << WindowHtml(form) << '\n';
    out.close();
    return out ? 0 : 1;
}
