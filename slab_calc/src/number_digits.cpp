#include "slab_calc/number_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "significand_digits.h"
#include "slab_calc/soft_decimal.h"

namespace slab::calc {
namespace {

// Exact 128-bit integer arithmetic; GCC and Clang provide it on x86-64,
// aarch64 and wasm32.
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

// What lies below an integer part, as much as rounding to nearest needs.
enum class Fraction { Zero, BelowHalf, Half, AboveHalf };

struct Scaled {
  std::uint64_t integer;
  Fraction fraction;
};

// The exact value m * 10^s / 2^k (s <= 38, m < 2^64, result below 2^64).
// The product needs 192 bits, kept as three 64-bit words.
Scaled ScaleDown(std::uint64_t m, int s, int k) {
  const u128 p = PowerOfTen(s);
  const u128 a = static_cast<u128>(m) * static_cast<std::uint64_t>(p);
  const u128 b = static_cast<u128>(m) * static_cast<std::uint64_t>(p >> 64);
  const u128 mid = (a >> 64) + static_cast<std::uint64_t>(b);
  const std::uint64_t w[3] = {static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(mid),
                              static_cast<std::uint64_t>(b >> 64) + static_cast<std::uint64_t>(mid >> 64)};
  auto word = [&](int j) { return j >= 0 && j < 3 ? w[j] : std::uint64_t{0}; };
  const int j = k / 64;
  const int off = k % 64;
  const std::uint64_t q = off == 0 ? word(j) : (word(j) >> off) | (word(j + 1) << (64 - off));
  if (k == 0) return {q, Fraction::Zero};
  const int h = k - 1;
  const bool half = ((word(h / 64) >> (h % 64)) & 1u) != 0;
  bool sticky = (word(h / 64) & ((std::uint64_t{1} << (h % 64)) - 1)) != 0;
  for (int i = 0; i < h / 64 && !sticky; ++i) sticky = w[i] != 0;
  if (half) return {q, sticky ? Fraction::AboveHalf : Fraction::Half};
  return {q, sticky ? Fraction::BelowHalf : Fraction::Zero};
}

// m * 2^e / 10^t, for values of 10^18 and more.
Scaled DivideDown(std::uint64_t m, int e, int t) {
  u128 num = m;
  u128 den = PowerOfTen(t);
  if (e >= 0) num <<= e;
  else den <<= -e;
  const u128 q = num / den;
  const u128 twice_r = 2 * (num % den);
  const Fraction f = twice_r == 0     ? Fraction::Zero
                     : twice_r < den  ? Fraction::BelowHalf
                     : twice_r == den ? Fraction::Half
                                      : Fraction::AboveHalf;
  return {static_cast<std::uint64_t>(q), f};
}

// Drops the last digit of x, folding it into what lies below.
Scaled DropDigit(Scaled x) {
  const unsigned last = static_cast<unsigned>(x.integer % 10);
  const bool nothing_below = x.fraction == Fraction::Zero;
  const Fraction f = last > 5    ? Fraction::AboveHalf
                     : last == 5 ? (nothing_below ? Fraction::Half : Fraction::AboveHalf)
                     : (last == 0 && nothing_below) ? Fraction::Zero
                                                    : Fraction::BelowHalf;
  return {x.integer / 10, f};
}

// To nearest, ties to even.
std::uint64_t Rounded(Scaled x) {
  const bool up = x.fraction == Fraction::AboveHalf || (x.fraction == Fraction::Half && (x.integer & 1));
  return x.integer + (up ? 1 : 0);
}

}  // namespace

bool DigitsByIntegers(std::uint64_t m, int biased, DecimalDigits& out) {
  const int e = biased - 16383 - 63;  // v = m * 2^e
  const int b = e + 63;               // 2^b <= v < 2^(b+1)
  // floor(log10 v) is this estimate or one more: scaled for the estimate,
  // v has 18 or 19 digits before the point, and a 19th is dropped exactly.
  // The integer paths below cover about 1e-21 to 2^127; 78913 / 2^18 gives
  // floor(b * log10(2)) exactly over that range of b.
  if (b < -100 || b > 140) return false;
  const int decade = (b * 78913) >> 18;
  const int s = 17 - decade;
  Scaled x{};
  if (s >= 0) {
    if (s > 38 || -e < 0 || -e > 191) return false;
    x = ScaleDown(m, s, -e);
  } else {
    if (-s > 38 || e > 63) return false;
    x = DivideDown(m, e, -s);
  }
  int exponent = decade + 1;
  if (x.integer >= kTen18) {
    x = DropDigit(x);
    ++exponent;
  }
  const std::uint64_t digits = Rounded(x);
  out = digits == kTen18 ? DecimalDigits{kTen17, exponent + 1} : DecimalDigits{digits, exponent};
  return true;
}

#if !SLAB_SOFTWARE_EXTENDED
namespace {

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

DecimalDigits SignificantDigits18(Extended v) {
  v = std::fabs(v);
  // The x87 format: a 64-bit significand with an explicit integer bit, then
  // 15 exponent bits biased by 16383.
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &v, sizeof v);
  std::uint64_t m;
  std::uint16_t biased;
  std::memcpy(&m, bytes, 8);
  std::memcpy(&biased, bytes + 8, 2);
  DecimalDigits out;
  if (biased == 0 || (m >> 63) == 0 || !DigitsByIntegers(m, biased, out)) return ViaToChars(v);
  return out;
}
#else
DecimalDigits SignificantDigits18(Extended v) { return SoftSignificantDigits18(v); }
#endif

}  // namespace slab::calc
