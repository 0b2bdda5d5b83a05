// The extended arithmetic's operations one by one: the processor's long
// double (where it is the x87 type) beside the software type, whichever of
// the two the build calculates with. A chain of dependent operations, so
// each costs its latency, as in the calculation's formulas.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>

#include "slab_calc/soft_extended.h"

namespace {

using slab::calc::SoftExtended;

template <typename T>
T Chain(T x, T y, int op) {
  using std::sqrt;
  switch (op) {
    case 0:
      return x + y;
    case 1:
      return x * y;
    case 2:
      return x / y;
    default:
      return sqrt(x);
  }
}

template <typename T>
void BM_ExtendedOperation(benchmark::State& state) {
  const int op = static_cast<int>(state.range(0));
  static constexpr const char* kNames[] = {"+", "*", "/", "sqrt"};
  state.SetLabel(kNames[op]);
  T x = 1151.9312345678, y = 1.0000000001;
  for (auto _ : state) {
    benchmark::DoNotOptimize(y);
    x = Chain(x, y, op);
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_ExtendedOperation<SoftExtended>)->DenseRange(0, 3);
#if LDBL_MANT_DIG == 64
BENCHMARK(BM_ExtendedOperation<long double>)->DenseRange(0, 3);
#endif

}  // namespace
