# The static site of the web build in ${KUBATURNIK_WEB_SITE_DIR} (build/<name>/web), installed as
# share/kubaturnik/web: the page, the manifest with its icons and the service worker, and one
# release folder named by the hash of its content with the program's script, its module and the
# style; every file that compresses also as .gz and .br beside it (AssembleWebSite.cmake).
# Needs the target `kubaturnik`.

set(KUBATURNIK_WEB_SITE_DIR "${CMAKE_BINARY_DIR}/web")
set(site_sources "${PROJECT_SOURCE_DIR}/ui/toolkit/web/site")
# The program as linked, before it is put in its release folder.
set(program_dir "${CMAKE_BINARY_DIR}/web-program")

set_target_properties(kubaturnik PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${program_dir}")
# A page program: the browser only, no file system, the smallest code and allocator (its heap never
# grows, so emmalloc's slower search costs nothing that shows); main leaves the runtime alive for
# the page's events.
target_link_options(kubaturnik PRIVATE -sENVIRONMENT=web -sFILESYSTEM=0 -sEXIT_RUNTIME=0
                    $<$<CONFIG:Release,MinSizeRel>:-Oz -sMALLOC=emmalloc>)
# Binaryen's size passes once more until they change nothing: the link's single round leaves about
# 1 KB (brotli) to them. Emscripten's own minifying of the script only takes out the spaces;
# Debian's terser also renames what the script declares (4.7 KB less, brotli). `Module` is the
# page's name for the module's settings, which the script reads.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
  find_program(KUBATURNIK_WASM_OPT wasm-opt REQUIRED)
  find_program(KUBATURNIK_TERSER terser REQUIRED)
  add_custom_command(TARGET kubaturnik POST_BUILD
                     COMMAND "${KUBATURNIK_WASM_OPT}" -Oz --converge --mvp-features "${program_dir}/kubaturnik.wasm"
                             -o "${program_dir}/kubaturnik.wasm"
                     COMMAND "${CMAKE_COMMAND}" -E env --modify NODE_PATH=path_list_prepend:${KUBATURNIK_NODE_MODULES}
                             "${KUBATURNIK_NODE}" "${KUBATURNIK_TERSER}" "${program_dir}/kubaturnik.js" --compress
                             --mangle toplevel,reserved=[Module] -o "${program_dir}/kubaturnik.js"
                     VERBATIM)
endif()
# Asyncify is kept off what never waits for a box: the backend names its own such code, the
# application adds its layouts and how a form is built from one, its icon, the core and the pure
# rules of the order window.
get_target_property(never_waits kubaturnik_toolkit_backend KUBATURNIK_NEVER_WAITS_FOR_A_BOX)
list(APPEND never_waits "ui::Form1Layout*" "ui::Form2Layout*" "ui::Form2Faces*" "ui::MAINICON*" "calc::*" "order::*"
     "ui::FileNameOf*" "ui::OrderPrint*"
     "ui::TodayText*" "ui::ErrorBoxText*" "ui::MessageBoxClipboardText*"
     "ui::BuildForm*" "ui::RelayOutForm*" "ui::ScaledLayout*" "ui::ScaledFor*"
     "toolkit::web::WebBackend::MeasureText*" "toolkit::web::CssFont*" "toolkit::FittedText*")
# The layouts' own helpers, which have no names outside their files.
foreach(helper IN ITEMS Box Caption Result List Quantity Calculate Row Field
                        Command Shown LinesGrid VatEntries)
  list(APPEND never_waits "ui::(anonymous namespace)::${helper}(*)")
endforeach()
list(APPEND never_waits "ui::(anonymous namespace)::MakeForm2Layout()::*" "*ui::(anonymous namespace)::Named<*>(*)"
     "*ui::(anonymous namespace)::Handler<*>(*)" "ui::(anonymous namespace)::ToolkitPage*"
     "TOrderRows::CellText*" "TOrderRows::RowDescription*" "TForm2::EditorInput*")
list(TRANSFORM never_waits REPLACE "^(.+)$" "'\\1'")
list(JOIN never_waits "," never_waits)
target_link_options(kubaturnik PRIVATE "SHELL:-sASYNCIFY_REMOVE=[${never_waits}]")

find_program(KUBATURNIK_GZIP gzip REQUIRED)
# Debian's brotli; without it the site has its .gz files only.
find_program(KUBATURNIK_BROTLI brotli)
if(NOT KUBATURNIK_BROTLI)
  message(WARNING "brotli is missing (install Debian's brotli): the site is precompressed with gzip only")
endif()

set(site_inputs "${site_sources}/index.html.in" "${site_sources}/service-worker.js.in"
                "${site_sources}/manifest.webmanifest.in" "${site_sources}/kubaturnik.css")
foreach(size IN ITEMS 32 128 256)
  list(APPEND site_inputs "${PROJECT_SOURCE_DIR}/packaging/icons/kubaturnik-${size}.png")
endforeach()
# The page paints the window before its module has started: the build pre-renders it.
include(KubaturnikPrerender)
set(site_stamp "${CMAKE_BINARY_DIR}/web-site.stamp")
add_custom_command(
  OUTPUT "${site_stamp}"
  COMMAND "${CMAKE_COMMAND}" -DPROGRAM_DIR=${program_dir} -DSOURCES_DIR=${site_sources}
          -DICONS_DIR=${PROJECT_SOURCE_DIR}/packaging/icons -DSITE_DIR=${KUBATURNIK_WEB_SITE_DIR}
          -DMODULE=kubaturnik -DGZIP=${KUBATURNIK_GZIP} -DBROTLI=${KUBATURNIK_BROTLI}
          -DWINDOW=${KUBATURNIK_PRERENDERED_WINDOW}
          -P "${PROJECT_SOURCE_DIR}/cmake/AssembleWebSite.cmake"
  COMMAND "${CMAKE_COMMAND}" -E touch "${site_stamp}"
  DEPENDS kubaturnik ${site_inputs} "${KUBATURNIK_PRERENDERED_WINDOW}"
          "${PROJECT_SOURCE_DIR}/cmake/AssembleWebSite.cmake"
  COMMENT "Assembling the web site in ${KUBATURNIK_WEB_SITE_DIR}"
  VERBATIM)
add_custom_target(kubaturnik_web_site ALL DEPENDS "${site_stamp}")

install(DIRECTORY "${KUBATURNIK_WEB_SITE_DIR}/" DESTINATION share/kubaturnik/web)
