/*
 * Pure string and order checks behind the order window and the program's start: each result
 * depends on the arguments alone, and nothing is kept between calls.
 */
#include "ui/app/OrderFileRules.h"

namespace ui {

std::string FileNameOf(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    // Both slash kinds count on every platform; a path that ends in one gives an empty name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string OrderWindowCaption(std::string_view path, bool unsaved)
{
    std::string caption = "Смета";
    if (!path.empty())
        caption += " — " + FileNameOf(path);
    if (unsaved)
        caption += '*';
    return caption;
}

bool IsBlank(const order::TOrder& order)
{
    return order.LineCount() == 0 && order.Note().empty() && !order.Number() && !order.Date();
}

std::string OpenFailureText(std::string_view path, const order::TReadFailure& failure)
{
    // A failure of the file as a whole (it is missing, too large) names the file or needs no line.
    if (failure.Line == 0 && failure.Reason.find(path) != std::string::npos)
        return failure.Reason;
    return "Смета не открыта из «" + std::string(path) + "». " + failure.Message();
}

TStartRequest ReadCommandLine(const std::vector<std::string_view>& arguments)
{
    TStartRequest request;
    for (const std::string_view argument : arguments) {
        // The option only sets the flag and the next turn takes the file, so "a.csv --order" and
        // "--order a.csv" give the same request. Later files and other "--" options are ignored.
        if (argument == "--order") {
            request.ShowOrder = true;
        } else if (!argument.starts_with("--") && request.OrderFile.empty()) {
            request.ShowOrder = true;
            request.OrderFile = argument;
        }
    }
    return request;
}

} // namespace ui
