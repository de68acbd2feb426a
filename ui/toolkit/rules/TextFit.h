#pragma once
// What a one-line text shows in a given room, so that a cut text never reads as another whole one:
// the whole text when it fits; else the longest beginning of whole characters followed by "…" that
// fits; "…" alone when not even one character does.
//   "758492,415" in a room where only "758492,4" would fit -> "758492…" (when "758492,…" is wider)
//   "0,06" in any room it fits                             -> "0,06"

#include <functional>
#include <string>
#include <string_view>

namespace toolkit {

inline constexpr std::string_view Ellipsis = "\u2026";

// `width` measures a text on one line in pixels; it must not shrink as a text grows.
std::string FittedText(const std::string& text, int room, const std::function<int(std::string_view)>& width);

} // namespace toolkit
