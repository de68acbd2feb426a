# The window pre-rendered into the page: ui/app/prerender built for the build machine (the web
# build's own compiler makes WebAssembly), run at build time, and its HTML put in place of the
# marker comment in the configured page:
#   kubaturnik_prerendered_page(<configured index.html> <site's index.html>)
include(ExternalProject)

set(prerender_dir "${CMAKE_BINARY_DIR}/prerender")
set(prerender_tool "${prerender_dir}/prerender_window${CMAKE_HOST_EXECUTABLE_SUFFIX}")
ExternalProject_Add(kubaturnik_prerender_tool
  SOURCE_DIR "${PROJECT_SOURCE_DIR}/ui/app/prerender"
  BINARY_DIR "${prerender_dir}"
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release "-DKUBATURNIK_SELLER_PHONE=${KUBATURNIK_SELLER_PHONE}"
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS "${prerender_tool}")

function(kubaturnik_prerendered_page configured page)
  set(window "${prerender_dir}/window.html")
  add_custom_command(
    OUTPUT "${window}"
    COMMAND "${prerender_tool}" "${window}"
    DEPENDS kubaturnik_prerender_tool "${prerender_tool}"
    COMMENT "Pre-rendering the window for the page")
  add_custom_command(
    OUTPUT "${page}"
    COMMAND "${CMAKE_COMMAND}" -DPAGE=${configured} -DWINDOW=${window} -DOUTPUT=${page}
            -P "${PROJECT_SOURCE_DIR}/cmake/InsertPrerenderedWindow.cmake"
    DEPENDS "${configured}" "${window}" "${PROJECT_SOURCE_DIR}/cmake/InsertPrerenderedWindow.cmake"
    COMMENT "Putting the pre-rendered window into the page")
  add_custom_target(kubaturnik_prerendered_page ALL DEPENDS "${page}")
endfunction()
