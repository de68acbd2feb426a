# Compiles the locales of the decimal-mark tests into DIR with localedef (Debian package "locales").
# Leaves out the ones it cannot make; those test cases then skip and say so.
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
