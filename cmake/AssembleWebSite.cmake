# Puts the web site together from the linked program and the site's sources (cmake -P, from
# KubaturnikWebSite.cmake):
#   SITE_DIR/index.html, manifest.webmanifest, service-worker.js, the icons
#   SITE_DIR/<release>/MODULE.js, MODULE.wasm, kubaturnik.css
# <release> is a hash of the three files in it, so a name never stands for two contents: browsers
# and proxies may keep them for good, and the page always gets its script, module and style from
# one build. The service worker keeps the whole site in one cache per release (its name a hash of
# every file), filled completely before it is used. The page carries the style inline; its
# Content-Security-Policy allows its inline scripts by their hashes. Every file that compresses is
# written also as .gz and .br.
# In: PROGRAM_DIR SOURCES_DIR ICONS_DIR SITE_DIR MODULE GZIP WINDOW [BROTLI]
cmake_minimum_required(VERSION 3.25)

set(hash_length 12)
# Files outside the release folder carry no hash in their names: they are asked for anew each
# time (the README's server snippets).
set(icons kubaturnik-32.png kubaturnik-128.png kubaturnik-256.png)

# The base64 form of a hexadecimal digest, as a Content-Security-Policy source wants it.
function(hex_to_base64 hex out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" length)
  set(text "")
  set(at 0)
  while(at LESS length)
    string(SUBSTRING "${hex}" ${at} 6 group) # three bytes, or what is left
    string(LENGTH "${group}" digits)
    math(EXPR value "0x${group} << (24 - ${digits} * 4)")
    math(EXPR symbols "${digits} / 2 + 1")
    foreach(shift IN ITEMS 18 12 6 0)
      if(symbols GREATER 0)
        math(EXPR index "(${value} >> ${shift}) & 63")
        string(SUBSTRING "${alphabet}" ${index} 1 symbol)
        string(APPEND text "${symbol}")
        math(EXPR symbols "${symbols} - 1")
      else()
        string(APPEND text "=")
      endif()
    endforeach()
    math(EXPR at "${at} + 6")
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The CSP sources of the page's inline scripts (those without src), in their order.
function(inline_script_hashes html out)
  set(sources "")
  set(rest "${html}")
  while(TRUE)
    string(FIND "${rest}" "<script" start)
    if(start EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${rest}" ${start} -1 rest)
    string(FIND "${rest}" ">" tag_end)
    string(FIND "${rest}" "</script>" end)
    if(tag_end EQUAL -1 OR end EQUAL -1)
      message(FATAL_ERROR "index.html: a script has no end")
    endif()
    string(SUBSTRING "${rest}" 0 ${tag_end} tag)
    math(EXPR tag_end "${tag_end} + 1")
    math(EXPR length "${end} - ${tag_end}")
    string(SUBSTRING "${rest}" ${tag_end} ${length} script)
    if(NOT tag MATCHES "[ \t\n]src=")
      string(SHA256 digest "${script}")
      hex_to_base64("${digest}" digest)
      string(APPEND sources " 'sha256-${digest}'")
    endif()
    string(SUBSTRING "${rest}" ${end} -1 rest)
  endwhile()
  string(STRIP "${sources}" sources)
  set(${out} "${sources}" PARENT_SCOPE)
endfunction()

# The hash of a list of files, names and contents.
function(hash_of_files folder names out)
  set(digests "")
  foreach(name IN LISTS names)
    file(SHA256 "${folder}/${name}" digest)
    string(APPEND digests "${name} ${digest}\n")
  endforeach()
  string(SHA256 digest "${digests}")
  string(SUBSTRING "${digest}" 0 ${hash_length} digest)
  set(${out} "${digest}" PARENT_SCOPE)
endfunction()

function(configure_source name destination)
  file(READ "${SOURCES_DIR}/${name}.in" text)
  string(CONFIGURE "${text}" text @ONLY)
  file(WRITE "${destination}" "${text}")
endfunction()

# Writes file.gz and file.br beside each file that compresses, where that is smaller.
function(precompress folder)
  file(GLOB_RECURSE files "${folder}/*.html" "${folder}/*.js" "${folder}/*.css" "${folder}/*.wasm"
                          "${folder}/*.webmanifest")
  foreach(file IN LISTS files)
    execute_process(COMMAND "${GZIP}" -9 --no-name --stdout "${file}" OUTPUT_FILE "${file}.gz"
                    COMMAND_ERROR_IS_FATAL ANY)
    if(BROTLI)
      execute_process(COMMAND "${BROTLI}" --best --force --output=${file}.br "${file}"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(SIZE "${file}" size)
    foreach(compressed IN ITEMS "${file}.gz" "${file}.br")
      if(EXISTS "${compressed}")
        file(SIZE "${compressed}" smaller)
        if(NOT smaller LESS size)
          file(REMOVE "${compressed}")
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

# Whatever an earlier build left (an older release folder) would be installed and cached with it.
file(REMOVE_RECURSE "${SITE_DIR}")
file(MAKE_DIRECTORY "${SITE_DIR}")

set(release_program "${MODULE}.js" "${MODULE}.wasm")
set(release_files ${release_program} kubaturnik.css)
set(staging "${SITE_DIR}/.release")
file(MAKE_DIRECTORY "${staging}")
file(COPY_FILE "${PROGRAM_DIR}/${MODULE}.js" "${staging}/${MODULE}.js")
file(COPY_FILE "${PROGRAM_DIR}/${MODULE}.wasm" "${staging}/${MODULE}.wasm")
file(COPY_FILE "${SOURCES_DIR}/kubaturnik.css" "${staging}/kubaturnik.css")
hash_of_files("${staging}" "${release_files}" KUBATURNIK_WEB_RELEASE)
file(RENAME "${staging}" "${SITE_DIR}/${KUBATURNIK_WEB_RELEASE}")

foreach(icon IN LISTS icons)
  file(COPY_FILE "${ICONS_DIR}/${icon}" "${SITE_DIR}/${icon}")
endforeach()
set(KUBATURNIK_WEB_MODULE "${MODULE}")
configure_source(manifest.webmanifest "${SITE_DIR}/manifest.webmanifest")

# The policy names the page's inline scripts once they are written as the page has them.
set(KUBATURNIK_WEB_SCRIPT_HASHES "@KUBATURNIK_WEB_SCRIPT_HASHES@")
configure_source(index.html "${SITE_DIR}/index.html")
file(READ "${SITE_DIR}/index.html" page)
# The window, pre-rendered at build time, in place of the page's marker.
set(marker "<!-- the window, pre-rendered at build time -->")
string(FIND "${page}" "${marker}" at)
if(at LESS 0)
  message(FATAL_ERROR "index.html has no marker ${marker}")
endif()
file(READ "${WINDOW}" window)
string(STRIP "${window}" window)
string(REPLACE "${marker}" "${window}" page "${page}")
# The style in the page itself: a stylesheet of its own would hold the first paint back by one more
# round trip. The release keeps its copy, so that it stays whole and its name covers the style.
set(style_link "<link rel=\"stylesheet\" href=\"${KUBATURNIK_WEB_RELEASE}/kubaturnik.css\">")
string(FIND "${page}" "${style_link}" at)
if(at LESS 0)
  message(FATAL_ERROR "index.html does not link its style as ${style_link}")
endif()
file(READ "${SITE_DIR}/${KUBATURNIK_WEB_RELEASE}/kubaturnik.css" style)
string(REPLACE "${style_link}" "<style>\n${style}</style>" page "${page}")
inline_script_hashes("${page}" hashes)
string(REPLACE "@KUBATURNIK_WEB_SCRIPT_HASHES@" "${hashes}" page "${page}")
file(WRITE "${SITE_DIR}/index.html" "${page}")

# The worker's cache holds what the page needs offline, its name changes with any of it: the page
# (as its folder, the address it is visited at), the manifest and the icon that the page shows;
# the manifest's larger icons are the browser's to fetch when it installs the application. The
# release's style is not among them: the page carries it, and no page asks for the file.
set(cached index.html manifest.webmanifest kubaturnik-32.png)
foreach(file IN LISTS release_program)
  list(APPEND cached "${KUBATURNIK_WEB_RELEASE}/${file}")
endforeach()
hash_of_files("${SITE_DIR}" "${cached}" KUBATURNIK_WEB_CACHE)
list(TRANSFORM cached REPLACE "^index\\.html$" "./")
list(TRANSFORM cached REPLACE "^(.+)$" "  '\\1',")
list(JOIN cached "\n" KUBATURNIK_WEB_CACHED_FILES)
configure_source(service-worker.js "${SITE_DIR}/service-worker.js")

precompress("${SITE_DIR}")
