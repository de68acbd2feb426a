# One place that gives every target of the project the same warnings and sanitizer flags.

if(KUBATURNIK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

if(KUBATURNIK_COVERAGE)
  # Counters of every line and branch, written beside the objects as .gcda files when a program ends.
  add_compile_options(--coverage)
  add_link_options(--coverage)
endif()

if(KUBATURNIK_FUZZ)
  # Coverage for libFuzzer and both sanitizers in everything, the core included; the fuzz targets
  # add libFuzzer's main when they link (fuzz/CMakeLists.txt).
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

function(kubaturnik_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${KUBATURNIK_WERROR}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${KUBATURNIK_WERROR}>:-Werror>)
    # GCC 12 at -O3 warns of overlapping copies inside its own std::string when a literal is added
    # to a temporary string (a known false -Wrestrict of that release); the warning stays on
    # elsewhere.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
       AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
  endif()
endfunction()

# kubaturnik_add_test(NAME <name> SOURCES <files...> LIBRARIES <libs...> [ENVIRONMENT <k=v...>])
# One test executable and one CTest entry per test file group; GoogleTest's main unless LIBRARIES
# brings its own.
function(kubaturnik_add_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES;ENVIRONMENT;LABELS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  kubaturnik_warnings(${ARG_NAME})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES})
  target_link_options(${ARG_NAME} PRIVATE ${KUBATURNIK_TEST_LINK_OPTIONS})
  if(KUBATURNIK_LONG_TESTS)
    target_compile_definitions(${ARG_NAME} PRIVATE KUBATURNIK_LONG_TESTS=1)
  endif()
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
  # A test that ends a session with an unsaved order keeps it in a data folder of its own, never
  # in the user's.
  set_tests_properties(${ARG_NAME} PROPERTIES
    ENVIRONMENT "XDG_DATA_HOME=${PROJECT_BINARY_DIR}/test-data/${ARG_NAME};${ARG_ENVIRONMENT}")
  if(ARG_LABELS)
    set_tests_properties(${ARG_NAME} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()
