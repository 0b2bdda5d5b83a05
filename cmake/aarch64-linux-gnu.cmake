# Cross-builds the Qt-free libraries, slabcalc and their tests for 64-bit ARM
# Linux on Debian with g++-aarch64-linux-gnu; they run under qemu-aarch64.
#   cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(SLAB_ARM64_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${SLAB_ARM64_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${SLAB_ARM64_TRIPLET}-g++)

# Libraries and headers built for ARM64 come from the cross root only;
# header-only packages (CLI11, nlohmann-json) are found where Debian keeps
# their CMake files, which the package mode BOTH allows.
set(CMAKE_FIND_ROOT_PATH /usr/${SLAB_ARM64_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Neither the window (Qt) nor the PDF sheet (Cairo, Pango) has ARM64
# libraries in the cross root.
set(SLAB_BUILD_GUI OFF CACHE BOOL "Build the Qt window comb_slab")
set(SLAB_BUILD_PDF OFF CACHE BOOL "Build the PDF calculation sheet (Cairo, Pango)")

# Test programs and benchmarks run under QEMU's user-mode emulation, which
# finds the dynamic loader and the C and C++ libraries in the cross root.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${SLAB_ARM64_TRIPLET})
