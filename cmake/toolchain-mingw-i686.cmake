# Cross build for 32-bit Windows with Debian's MinGW-w64 compilers, tested under Wine:
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake
# The -posix compilers, because GoogleTest needs the POSIX thread model. Everything is linked
# statically, so the .exe needs no DLL beyond the system's own.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(KUBATURNIK_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER ${KUBATURNIK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KUBATURNIK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KUBATURNIK_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KUBATURNIK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Doubles in SSE2 registers, as on x86-64: the x87 unit would keep intermediate results with 64-bit
# significands, so the same double expression would give other bits than on the other builds.
# (The 80-bit arithmetic of the core is integer code and needs no processor support.)
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
# Reproducible: the linker writes no time stamp into the image, and no source path reaches it from
# the folder the build ran in; the same sources give the same bytes.
get_filename_component(KUBATURNIK_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
string(APPEND CMAKE_C_FLAGS_INIT " -ffile-prefix-map=${KUBATURNIK_SOURCE_ROOT}=.")
string(APPEND CMAKE_CXX_FLAGS_INIT " -ffile-prefix-map=${KUBATURNIK_SOURCE_ROOT}=.")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")

# ctest runs the test programs through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
