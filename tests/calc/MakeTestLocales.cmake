# Compiles the locales of the decimal-mark tests into DIR with localedef (Debian package "locales"),
# and one of our own whose decimal separator is empty. Leaves out the ones it cannot make; those
# test cases then skip and say so.
#   cmake -DDIR=<folder> -P MakeTestLocales.cmake
find_program(LOCALEDEF localedef)
if(NOT LOCALEDEF)
  message(WARNING "localedef not found: the decimal-mark tests that need a locale will skip")
  return()
endif()
file(MAKE_DIRECTORY "${DIR}")
foreach(locale C:UTF-8 ru_RU:UTF-8 ru_RU:CP1251 ps_AF:UTF-8)
  string(REPLACE ":" ";" parts "${locale}")
  list(GET parts 0 source)
  list(GET parts 1 charmap)
  set(target "${DIR}/${source}.${charmap}")
  if(EXISTS "${target}/LC_NUMERIC")
    continue()
  endif()
  execute_process(COMMAND ${LOCALEDEF} -i ${source} -f ${charmap} "${target}"
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT EXISTS "${target}/LC_NUMERIC")
    message(WARNING "could not make the locale ${source}.${charmap} (${result}): ${errors}")
  endif()
endforeach()

# localedef calls an empty separator an error and writes the locale only when forced (-c).
set(target "${DIR}/xx_EMPTY.UTF-8")
if(NOT EXISTS "${target}/LC_NUMERIC")
  execute_process(COMMAND ${LOCALEDEF} -c -i ${CMAKE_CURRENT_LIST_DIR}/EmptyDecimalMark.locale -f UTF-8 "${target}"
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT EXISTS "${target}/LC_NUMERIC")
    message(WARNING "could not make the locale with an empty decimal separator (${result}): ${errors}")
  endif()
endif()
