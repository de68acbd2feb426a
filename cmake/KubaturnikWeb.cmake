# The WebAssembly target (emcmake with Debian's Emscripten): flags every object and link needs, and
# node as the runner of the test programs.

# Exceptions are off by default in Emscripten, and then the first thrown conversion failure aborts
# the module: both the compile and the link step need the flag.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Every object is compiled for size: the page's module is sent to every first visitor, and -Oz
# against the build type's -O3 is about 15 KB less of it (brotli); nothing here is slow enough to
# miss the speed.
add_compile_options($<$<CONFIG:Release,MinSizeRel>:-Oz>)

# The link step runs Emscripten's optimizer under node, which needs Debian's acorn from
# /usr/share/nodejs; a node that is not Debian's own does not look there.
set(KUBATURNIK_NODE_MODULES /usr/share/nodejs CACHE PATH "Where node finds acorn for Emscripten's link step")
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env --modify NODE_PATH=path_list_prepend:${KUBATURNIK_NODE_MODULES})

# emcmake names `node --experimental-wasm-threads` as the runner; the tests need no threads, and
# this toolchain's glue reads the .wasm with fetch() when node offers it, which fails on a file path.
find_program(KUBATURNIK_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${KUBATURNIK_NODE};--no-experimental-fetch")

# The options of a program that runs under node rather than in the page: the runtime ends with
# main, so its output is flushed, and the heap may grow (GoogleTest keeps every result to the end).
set(KUBATURNIK_NODE_PROGRAM_LINK_OPTIONS -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)

# The test suites link with binaryen's light optimisation: the full one takes about ten seconds per
# suite and changes no result. The results driver keeps the build type's, like a page build.
set(KUBATURNIK_TEST_LINK_OPTIONS ${KUBATURNIK_NODE_PROGRAM_LINK_OPTIONS} -O1)
