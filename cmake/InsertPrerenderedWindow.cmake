# Puts the pre-rendered window (WINDOW) in place of the marker comment of the page (PAGE) and
# writes the result whole to OUTPUT.
#   cmake -DPAGE=… -DWINDOW=… -DOUTPUT=… -P InsertPrerenderedWindow.cmake
set(marker "<!-- the window, pre-rendered at build time -->")
file(READ "${PAGE}" page)
file(READ "${WINDOW}" window)
string(STRIP "${window}" window)
string(FIND "${page}" "${marker}" at)
if(at LESS 0)
  message(FATAL_ERROR "InsertPrerenderedWindow: ${PAGE} has no marker ${marker}")
endif()
string(REPLACE "${marker}" "${window}" page "${page}")
file(WRITE "${OUTPUT}.new" "${page}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
