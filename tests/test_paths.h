#pragma once
// Where the tests find the program they run and their data; the build sets
// these, so a test program runs the same from ctest or on its own.
#include <string>

namespace slab::testing {

inline std::string Slabcalc() { return SLABCALC_PATH; }
// The program file itself, and the command that runs a program of the target
// here ("" when the build machine runs it directly): a test that copies
// slabcalc elsewhere copies this file and runs the copy through the emulator.
inline std::string SlabcalcProgram() { return SLABCALC_PROGRAM; }
inline std::string TestEmulator() { return SLAB_TEST_EMULATOR; }
inline std::string TestData(const std::string& name) { return std::string(SLAB_TEST_DATA_DIR) + "/" + name; }
inline std::string Source(const std::string& relative) { return std::string(SLAB_SOURCE_DIR) + "/" + relative; }

}  // namespace slab::testing
