# Cross-builds the Windows (x64) programs on Debian with MinGW-w64, the POSIX
# threads flavour (std::thread and std::mutex need it).
#   cmake -S . -B build-win64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SLAB_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${SLAB_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SLAB_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${SLAB_MINGW_TRIPLET}-windres)

# Libraries and headers built for Windows come from the cross root only;
# header-only packages (CLI11, nlohmann-json) are found where Debian keeps
# their CMake files, which the package mode BOTH allows.
set(CMAKE_FIND_ROOT_PATH /usr/${SLAB_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Statically linked: the programs need no DLL beside them, not even the
# compiler's runtime or winpthread.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs and benchmarks run under Wine, in the build's own prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
