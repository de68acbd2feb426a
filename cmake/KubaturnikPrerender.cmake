# The window pre-rendered for the page: ui/app/prerender built for the build machine (the web
# build's own compiler makes WebAssembly) and run at build time; its HTML, in
# ${KUBATURNIK_PRERENDERED_WINDOW}, takes the place of the page's marker comment when the site is
# put together (AssembleWebSite.cmake).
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

set(KUBATURNIK_PRERENDERED_WINDOW "${prerender_dir}/window.html")
add_custom_command(
  OUTPUT "${KUBATURNIK_PRERENDERED_WINDOW}"
  COMMAND "${prerender_tool}" "${KUBATURNIK_PRERENDERED_WINDOW}"
  DEPENDS kubaturnik_prerender_tool "${prerender_tool}"
  COMMENT "Pre-rendering the window for the page")
