# GoogleTest for the test suites, as the targets GTest::gtest, GTest::gtest_main, GTest::gmock and
# GTest::gmock_main. Debian's prebuilt libraries serve the host only, so a cross build compiles
# GoogleTest from Debian's source package (googletest) with the cross compiler instead.

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest REQUIRED)
  return()
endif()

set(KUBATURNIK_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest sources compiled into a cross build")
if(NOT EXISTS ${KUBATURNIK_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${KUBATURNIK_GOOGLETEST_SOURCE}: "
                      "install the googletest package (scripts/install-deps windows, or web)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
if(EMSCRIPTEN)
  # The tests run on one thread, and WebAssembly threads would need a cross-origin-isolated page.
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
endif()
add_subdirectory(${KUBATURNIK_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(library IN ITEMS gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::${library})
    add_library(GTest::${library} ALIAS ${library})
  endif()
endforeach()
