// The question box's row of buttons, and the clipboard's HTML as Windows' spreadsheets read it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ui/toolkit/rules/ClipboardHtml.h"
#include "ui/toolkit/rules/InformationBoxLayout.h"

namespace {

using toolkit::TRect;

TEST(QuestionBoxLayout, PutsItsButtonsSideBySideInTheMiddleBelowTheText)
{
    // Short text: the box widens for the three buttons; long text: they stay centred under it.
    for (const int textWidth : {40, 600}) {
        const toolkit::TQuestionBoxLayout box = toolkit::LayOutQuestionBox({textWidth, 26}, {6, 13}, 3);
        ASSERT_EQ(box.Buttons.size(), 3u);
        const TRect& first = box.Buttons.front();
        const TRect& last = box.Buttons.back();
        EXPECT_LE(std::abs(first.Left - (box.Client.Width - (last.Left + last.Width))), 1) << textWidth;
        EXPECT_GE(first.Left, box.Text.Left) << textWidth;
        for (std::size_t i = 1; i < box.Buttons.size(); ++i) {
            EXPECT_EQ(box.Buttons[i].Top, first.Top);
            EXPECT_EQ(box.Buttons[i].Left - (box.Buttons[i - 1].Left + box.Buttons[i - 1].Width), 6) << "4 units apart";
        }
        EXPECT_GE(first.Top, box.Text.Top + box.Text.Height);
    }
    // One button is the information box's.
    const toolkit::TInformationBoxLayout information = toolkit::LayOutInformationBox({200, 13}, {6, 13});
    EXPECT_EQ(toolkit::LayOutQuestionBox({200, 13}, {6, 13}, 1).Buttons.front(), information.Button);
}

// The offsets that the header gives, read back as a reader of the format does.
std::size_t Offset(const std::string& html, const std::string& name)
{
    const std::size_t at = html.find(name + ":");
    EXPECT_NE(at, std::string::npos) << name;
    return at == std::string::npos ? 0 : std::stoul(html.substr(at + name.size() + 1, 10));
}

TEST(ClipboardHtml, TheHeadersOffsetsFrameTheDocumentAndTheFragmentInBytes)
{
    for (const std::string& fragment : {std::string(), std::string("<table><tr><td>Доска 6 м × 100 мм</td></tr></table>")}) {
        const std::string html = toolkit::ClipboardHtml(fragment);
        EXPECT_EQ(html.rfind("Version:0.9\r\n", 0), 0u);
        const std::size_t startHtml = Offset(html, "StartHTML"), endHtml = Offset(html, "EndHTML");
        const std::size_t start = Offset(html, "StartFragment"), end = Offset(html, "EndFragment");
        EXPECT_EQ(html.substr(startHtml, 6), "<html>");
        EXPECT_EQ(endHtml, html.size());
        EXPECT_EQ(html.substr(start, end - start), fragment);
        EXPECT_EQ(html.substr(start - 20, 20), "<!--StartFragment-->");
        EXPECT_EQ(html.substr(end, 18), "<!--EndFragment-->");
    }
}

} // namespace
