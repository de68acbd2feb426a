#pragma once
// The clipboard's "HTML Format" on Windows: a header that gives, as byte offsets, where the HTML
// document and the fragment in it begin and end, then the document, whose fragment stands between
// the start and end comments. All UTF-8.

#include <string>
#include <string_view>

namespace toolkit {

std::string ClipboardHtml(std::string_view fragment);

} // namespace toolkit
