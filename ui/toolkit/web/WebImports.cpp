/*
 * Fetches the page's text answers; TakeText turns a missing one into empty text.
 */
#include "ui/toolkit/web/WebImports.h"

namespace toolkit::web {

std::optional<std::string> TakeAnswer(int length)
{
    if (length < 0)
        return std::nullopt;
    std::string answer(static_cast<std::size_t>(length), '\0');
    // Called for length 0 too, so the page lets go.
    kubaturnik_take_answer(answer.data());
    return answer;
}

std::string TakeText(int length)
{
    return TakeAnswer(length).value_or(std::string());
}

} // namespace toolkit::web
