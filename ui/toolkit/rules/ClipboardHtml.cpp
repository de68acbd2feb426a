/*
 * Wraps an HTML fragment in a minimal document and puts the offset header in front. The header is
 * built twice: first with zeros to learn its length, then with the real offsets, which count bytes
 * from the header's own first byte.
 */
#include "ui/toolkit/rules/ClipboardHtml.h"


namespace toolkit {

namespace {

constexpr std::string_view Before = "<html><body>\r\n<!--StartFragment-->";
constexpr std::string_view After = "<!--EndFragment-->\r\n</body></html>";

// Ten digits, zeros in front.
std::string Digits(std::size_t offset)
{
    std::string digits(10, '0');
    // Filled from the last digit back, so 105 becomes 0000000105; the width stays ten whatever the
    // offset, which the measuring pass relies on.
    for (std::size_t i = digits.size(); i-- > 0 && offset > 0; offset /= 10)
        digits[i] = static_cast<char>('0' + offset % 10);
    return digits;
}

std::string HeaderOf(std::size_t startHtml, std::size_t endHtml, std::size_t startFragment, std::size_t endFragment)
{
    return "Version:0.9\r\nStartHTML:" + Digits(startHtml) + "\r\nEndHTML:" + Digits(endHtml) +
           "\r\nStartFragment:" + Digits(startFragment) + "\r\nEndFragment:" + Digits(endFragment) + "\r\n";
}

} // namespace

std::string ClipboardHtml(std::string_view fragment)
{
    // Every offset is written with ten digits, so the header's length is known before them.
    const std::size_t startHtml = HeaderOf(0, 0, 0, 0).size();
    // An 8-byte fragment gives 105 for startHtml, 139 for startFragment, 147 for endFragment and
    // 181 for endHtml.
    const std::size_t startFragment = startHtml + Before.size();
    const std::size_t endFragment = startFragment + fragment.size();
    const std::size_t endHtml = endFragment + After.size();
    std::string html = HeaderOf(startHtml, endHtml, startFragment, endFragment);
    html += Before;
    html += fragment;
    html += After;
    return html;
}

} // namespace toolkit
