#include "slab_calc/number_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace slab {
namespace {

// Exact 128-bit integer arithmetic; GCC and Clang on x86-64 both provide it.
__extension__ typedef unsigned __int128 u128;
constexpr std::uint64_t kTen17 = 100000000000000000ULL;
constexpr std::uint64_t kTen18 = 1000000000000000000ULL;

constexpr auto kPowersOfTen = [] {
  std::array<u128, 39> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

u128 PowerOfTen(int n) { return kPowersOfTen[static_cast<std::size_t>(n)]; }

// The exact value m * 10^s / 2^k (s <= 38, m < 2^64) rounded to nearest,
// ties to even; `truncated` receives the value rounded down. The product
// needs 192 bits, kept as three 64-bit words.
std::uint64_t ScaleDown(std::uint64_t m, int s, int k, std::uint64_t& truncated) {
  const u128 p = PowerOfTen(s);
  const u128 a = static_cast<u128>(m) * static_cast<std::uint64_t>(p);
  const u128 b = static_cast<u128>(m) * static_cast<std::uint64_t>(p >> 64);
  const u128 mid = (a >> 64) + static_cast<std::uint64_t>(b);
  const std::uint64_t w[3] = {static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(mid),
                              static_cast<std::uint64_t>(b >> 64) + static_cast<std::uint64_t>(mid >> 64)};
  auto word = [&](int j) { return j >= 0 && j < 3 ? w[j] : std::uint64_t{0}; };
  // Bits k .. k+63 of the product; the caller's scale keeps the result below 2^64.
  const int j = k / 64;
  const int off = k % 64;
  const std::uint64_t q = off == 0 ? word(j) : (word(j) >> off) | (word(j + 1) << (64 - off));
  truncated = q;
  if (k == 0) return q;
  // The first bit below the result decides, the bits under it break a tie.
  const int h = k - 1;
  if (((word(h / 64) >> (h % 64)) & 1u) == 0) return q;
  bool sticky = (word(h / 64) & ((std::uint64_t{1} << (h % 64)) - 1)) != 0;
  for (int i = 0; i < h / 64 && !sticky; ++i) sticky = w[i] != 0;
  return (sticky || (q & 1)) ? q + 1 : q;
}

// m * 2^e / 10^t rounded to nearest, ties to even, for values of 10^18 and more.
std::uint64_t DivideDown(std::uint64_t m, int e, int t, std::uint64_t& truncated) {
  u128 num = m;
  u128 den = PowerOfTen(t);
  if (e >= 0) num <<= e;
  else den <<= -e;
  const u128 q = num / den;
  const u128 r = num % den;
  truncated = static_cast<std::uint64_t>(q);
  std::uint64_t rounded = truncated;
  if (2 * r > den || (2 * r == den && (q & 1))) ++rounded;
  return rounded;
}

// Exact digits through the standard library, for magnitudes outside the
// range the integer path covers (below about 1e-21, or 2^127 and above).
DecimalDigits ViaToChars(long double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 17);
  // "d.ddddddddddddddddde[+-]x..."
  std::uint64_t digits = static_cast<std::uint64_t>(buf[0] - '0');
  for (int i = 2; i < 19; ++i) digits = digits * 10 + static_cast<std::uint64_t>(buf[i] - '0');
  int exponent = 0;
  std::from_chars(buf + 21, r.ptr, exponent);
  if (buf[20] == '-') exponent = -exponent;
  return {digits, exponent + 1};
}

}  // namespace

DecimalDigits SignificantDigits18(long double v) {
  v = std::fabs(v);
  // The x87 format: a 64-bit significand with an explicit integer bit, then
  // 15 exponent bits biased by 16383.
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &v, sizeof v);
  std::uint64_t m;
  std::uint16_t biased;
  std::memcpy(&m, bytes, 8);
  std::memcpy(&biased, bytes + 8, 2);
  if (biased == 0 || (m >> 63) == 0) return ViaToChars(v);
  const int e = int(biased) - 16383 - 63;  // v = m * 2^e
  const int b = e + 63;                    // 2^b <= v < 2^(b+1)
  // floor(log10 v) is this estimate or one more.
  const int estimate = static_cast<int>(std::floor(b * 0.30102999566398119521));
  for (int decade = estimate; decade <= estimate + 1; ++decade) {
    const int s = 17 - decade;  // v * 10^s has 18 digits before the point
    std::uint64_t truncated = 0;
    std::uint64_t rounded = 0;
    if (s >= 0) {
      if (s > 38 || -e < 0 || -e > 191) return ViaToChars(v);
      rounded = ScaleDown(m, s, -e, truncated);
    } else {
      if (-s > 38 || e > 63) return ViaToChars(v);
      rounded = DivideDown(m, e, -s, truncated);
    }
    if (truncated >= kTen18) continue;  // the decade was one too low
    if (rounded == kTen18) return {kTen17, decade + 2};
    return {rounded, decade + 1};
  }
  return ViaToChars(v);
}

}  // namespace slab
