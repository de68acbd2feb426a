#pragma once
// The frame's rules that are data in, data out.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The title from the executable's full path: at most its first 255 characters; what follows the last
// `separator` (all of it when there is none); cut at the first "."; every character from the second
// on lower-cased by `lowerCase` (the user's locale), the first kept as it is.
//   "D:\Tools\VOLUME.CALC.EXE" -> "Volume",  "C:\wood\calc.exe" -> "calc",  "C:\x.y\Board" -> "Board"
std::string TitleFromExecutablePath(std::string_view path, char separator,
                                    const std::function<std::string(std::string_view)>& lowerCase);

// The error box's text: the message, and a "." after it when its last character's code in the ANSI
// code page is above that of "." (2E hex); every character beyond ASCII is. Empty stays empty.
//   "'abc' is not a valid integer value" -> "... value.",   "Done!" -> "Done!",   "5" -> "5."
std::string ErrorBoxText(std::string_view message);

// What Ctrl+C puts on the clipboard from a message box: seven lines ended by CR LF: a divider of 27
// "-", the caption, a divider, the text, a divider, each button caption followed by three spaces
// with every "&" removed, a divider.
std::string MessageBoxClipboardText(std::string_view caption, std::string_view text,
                                    const std::vector<std::string>& buttonCaptions);

} // namespace ui
