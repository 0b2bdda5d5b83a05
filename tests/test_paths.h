#pragma once
// Where the tests find the program they run and their data; the build sets
// these, so a test program runs the same from ctest or on its own.
#include <string>

namespace slab::testing {

inline std::string Slabcalc() { return SLABCALC_PATH; }
inline std::string TestData(const std::string& name) { return std::string(SLAB_TEST_DATA_DIR) + "/" + name; }
inline std::string Source(const std::string& relative) { return std::string(SLAB_SOURCE_DIR) + "/" + relative; }

}  // namespace slab::testing
