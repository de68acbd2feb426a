# The static site of the web build: the page, its style, the program's script and module, the
# font, the manifest with its icons and the service worker, all in ${KUBATURNIK_WEB_SITE_DIR}
# (build/<name>/web), installed as share/kubaturnik/web. Needs the target `kubaturnik`.

set(KUBATURNIK_WEB_SITE_DIR "${CMAKE_BINARY_DIR}/web")
set(KUBATURNIK_WEB_MODULE kubaturnik)
set(KUBATURNIK_WEB_VERSION "${PROJECT_VERSION}")
set(KUBATURNIK_WEB_FONT /usr/share/wine/fonts/ms_sans_serif.ttf CACHE FILEPATH
    "The design font served with the page (Debian's fonts-wine)")
set(site_sources "${PROJECT_SOURCE_DIR}/ui/toolkit/web/site")

set_target_properties(kubaturnik PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${KUBATURNIK_WEB_SITE_DIR}")
# A page program: the browser only, no file system, the smallest code; main leaves the runtime
# alive for the page's events.
target_link_options(kubaturnik PRIVATE -sENVIRONMENT=web -sFILESYSTEM=0 -sEXIT_RUNTIME=0
                    $<$<CONFIG:Release,MinSizeRel>:-Os>)
target_compile_options(kubaturnik_toolkit_backend PRIVATE $<$<CONFIG:Release,MinSizeRel>:-Os>)
# Asyncify is kept off what never waits for a box: the backend names its own such code, the
# application adds its layouts, its icon and the core.
get_target_property(never_waits kubaturnik_toolkit_backend KUBATURNIK_NEVER_WAITS_FOR_A_BOX)
list(APPEND never_waits "ui::Form1Layout*" "ui::MAINICON*" "calc::*")
list(TRANSFORM never_waits REPLACE "^(.+)$" "'\\1'")
list(JOIN never_waits "," never_waits)
target_link_options(kubaturnik PRIVATE "SHELL:-sASYNCIFY_REMOVE=[${never_waits}]")

foreach(file IN ITEMS service-worker.js manifest.webmanifest)
  configure_file("${site_sources}/${file}.in" "${KUBATURNIK_WEB_SITE_DIR}/${file}" @ONLY)
endforeach()
# The page paints the window before its module has started: the build pre-renders it.
include(KubaturnikPrerender)
configure_file("${site_sources}/index.html.in" "${CMAKE_CURRENT_BINARY_DIR}/index.html" @ONLY)
kubaturnik_prerendered_page("${CMAKE_CURRENT_BINARY_DIR}/index.html" "${KUBATURNIK_WEB_SITE_DIR}/index.html")
configure_file("${site_sources}/kubaturnik.css" "${KUBATURNIK_WEB_SITE_DIR}/kubaturnik.css" COPYONLY)
foreach(size IN ITEMS 32 128 256)
  configure_file("${PROJECT_SOURCE_DIR}/packaging/icons/kubaturnik-${size}.png"
                 "${KUBATURNIK_WEB_SITE_DIR}/kubaturnik-${size}.png" COPYONLY)
endforeach()
if(EXISTS "${KUBATURNIK_WEB_FONT}")
  configure_file("${KUBATURNIK_WEB_FONT}" "${KUBATURNIK_WEB_SITE_DIR}/ms_sans_serif.ttf" COPYONLY)
else()
  message(WARNING "${KUBATURNIK_WEB_FONT} is missing (install fonts-wine): the page falls back to its outline faces")
endif()

install(DIRECTORY "${KUBATURNIK_WEB_SITE_DIR}/" DESTINATION share/kubaturnik/web)
