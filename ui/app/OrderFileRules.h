#pragma once
// The order window's rules about its file, pure so that they are tested without a window: its
// caption, when an order is worth asking about, the text of a refused file, the command line.

#include <string>
#include <string_view>
#include <vector>

#include "order/Order.h"
#include "order/OrderFile.h"

namespace ui {

// The name the file dialog and the download offer for an order that has no file yet.
inline constexpr char kNewOrderFileName[] = "Смета.csv";

// The path's last part: "/home/a/order.csv" -> "order.csv", "C:\\a\\b.csv" -> "b.csv".
std::string FileNameOf(std::string_view path);

// "Смета", "Смета — order.csv"; a "*" after it while there are unsaved changes: "Смета — order.csv*".
std::string OrderWindowCaption(std::string_view path, bool unsaved);

// No lines, no note, no number, no date: nothing to lose, nothing to ask about.
bool IsBlank(const order::TOrder& order);

// The error box's text for a file that does not open as an order: the file and the line
// ("Смета не открыта из «/a/b.csv». Строка 3: …"), or the reason alone when it names the file.
std::string OpenFailureText(std::string_view path, const order::TReadFailure& failure);

// What the command line asks for: `--order` shows the order window at start, `--order FILE` opens
// FILE in it, and so does a FILE alone (the file manager's "open with" passes just the file).
struct TStartRequest {
    bool ShowOrder = false;
    std::string OrderFile;  // "" for none
};
TStartRequest ReadCommandLine(const std::vector<std::string_view>& arguments);

} // namespace ui
