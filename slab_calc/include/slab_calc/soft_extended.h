#pragma once
// The x87 extended format computed with integers, for processors whose
// `long double` is something else. Same layout as the x87 register: a sign,
// 15 exponent bits biased by 16383 and a 64-bit significand with an explicit
// integer bit; a denormal has exponent bits 0 and the scale of exponent 1.
// Every operation rounds once, to nearest with ties to even, over the full
// x87 exponent range with denormals, as the x87 unit does with its precision
// control at 64 bits: results are the processor's, bit for bit.

#include <bit>
#include <cstdint>

namespace slab::calc {

__extension__ typedef unsigned __int128 SoftUint128;

class SoftExtended {
 public:
  static constexpr int kBias = 16383;
  static constexpr std::uint16_t kMaxBiased = 0x7fff;

 private:
  // Defined ahead of the constructors that use them: Clang evaluates a
  // constant expression only with functions already defined.
  template <typename T>
  static constexpr unsigned long long Magnitude(T i) {
    return i < 0 ? 0ULL - static_cast<unsigned long long>(i) : static_cast<unsigned long long>(i);
  }
  static constexpr SoftExtended FromInteger(bool negative, unsigned long long u);

 public:
  constexpr SoftExtended() = default;
  // From a double or an integer of up to 64 bits: exact, the significand holds them all.
  constexpr SoftExtended(double d) : SoftExtended(FromDouble(d)) {}
  constexpr SoftExtended(int i) : SoftExtended(FromInteger(i < 0, Magnitude(i))) {}
  constexpr SoftExtended(long i) : SoftExtended(FromInteger(i < 0, Magnitude(i))) {}
  constexpr SoftExtended(long long i) : SoftExtended(FromInteger(i < 0, Magnitude(i))) {}
  constexpr SoftExtended(unsigned i) : SoftExtended(FromInteger(false, i)) {}
  constexpr SoftExtended(unsigned long i) : SoftExtended(FromInteger(false, i)) {}
  constexpr SoftExtended(unsigned long long i) : SoftExtended(FromInteger(false, i)) {}

  static constexpr SoftExtended FromBits(bool negative, std::uint16_t biased, std::uint64_t significand) {
    SoftExtended x;
    x.sign_exponent_ = static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | (biased & kMaxBiased));
    x.significand_ = significand;
    return x;
  }
  constexpr bool negative() const { return (sign_exponent_ & 0x8000u) != 0; }
  constexpr std::uint16_t biased_exponent() const { return sign_exponent_ & kMaxBiased; }
  constexpr std::uint64_t significand() const { return significand_; }

  constexpr bool is_nan() const { return biased_exponent() == kMaxBiased && (significand_ << 1) != 0; }
  constexpr bool is_inf() const { return biased_exponent() == kMaxBiased && (significand_ << 1) == 0; }
  constexpr bool is_zero() const { return biased_exponent() == 0 && significand_ == 0; }

  // Rounded once to the nearest double: double denormals rounded at their
  // own last place, a value past the double range becomes an infinity.
  explicit constexpr operator double() const;

  constexpr SoftExtended operator-() const { return FromBits(!negative(), biased_exponent(), significand_); }

  // The exact value sig * 2^lsb (plus something below sig's last bit when
  // `sticky`), rounded to the format; a value past the range is an infinity.
  static constexpr SoftExtended Round(bool negative, int lsb, SoftUint128 sig, bool sticky);

  // The exponent of the significand's last bit: value = significand * 2^LastBit.
  constexpr int LastBit() const { return (biased_exponent() == 0 ? 1 : biased_exponent()) - kBias - 63; }
  static constexpr int kMinLastBit = 1 - kBias - 63;

  // The x87 "real indefinite", the result of every invalid operation.
  static constexpr SoftExtended Indefinite() { return FromBits(true, kMaxBiased, 0xC000000000000000ULL); }
  static constexpr SoftExtended Infinity(bool negative) { return FromBits(negative, kMaxBiased, 1ULL << 63); }
  static constexpr SoftExtended Zero(bool negative) { return FromBits(negative, 0, 0); }

 private:
  static constexpr SoftExtended FromDouble(double d);

  std::uint64_t significand_ = 0;
  std::uint16_t sign_exponent_ = 0;
};

namespace soft_extended_detail {

// std::bit_cast, which the C++ library of older Emscripten releases lacks.
template <typename To, typename From>
constexpr To BitCast(const From& from) {
  return __builtin_bit_cast(To, from);
}

constexpr int BitLength(SoftUint128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

// A NaN operand comes back quiet; of two, the one with the larger significand.
constexpr SoftExtended QuietNaN(SoftExtended a, SoftExtended b) {
  const std::uint64_t quiet = 1ULL << 62;
  SoftExtended n = a.is_nan() ? a : b;
  if (a.is_nan() && b.is_nan() && (b.significand() | quiet) > (a.significand() | quiet)) n = b;
  return SoftExtended::FromBits(n.negative(), n.biased_exponent(), n.significand() | quiet);
}

// A finite nonzero value as significand * 2^last with the integer bit set.
struct Unpacked {
  std::uint64_t m;
  int last;
};
constexpr Unpacked Normalized(SoftExtended x) {
  const int lead = std::countl_zero(x.significand());
  return {x.significand() << lead, x.LastBit() - lead};
}

}  // namespace soft_extended_detail

constexpr SoftExtended SoftExtended::Round(bool negative, int lsb, SoftUint128 sig, bool sticky) {
  const int n = soft_extended_detail::BitLength(sig);
  int shift = n - 64;
  if (lsb + shift < kMinLastBit) shift = kMinLastBit - lsb;
  std::uint64_t m = 0;
  if (shift <= 0) {
    m = static_cast<std::uint64_t>(sig << -shift);
  } else {
    bool half = false, below = sticky;
    if (shift > 128) {
      below = below || sig != 0;
    } else if (shift == 128) {
      half = (sig >> 127) != 0;
      below = below || (sig << 1) != 0;
    } else {
      m = static_cast<std::uint64_t>(sig >> shift);
      half = ((sig >> (shift - 1)) & 1) != 0;
      below = below || (sig & ((SoftUint128{1} << (shift - 1)) - 1)) != 0;
    }
    if (half && (below || (m & 1) != 0)) {
      ++m;
      if (m == 0) {  // carried out of 64 bits
        m = 1ULL << 63;
        ++shift;
      }
    }
  }
  if (m == 0) return Zero(negative);
  const int last = lsb + shift;
  if ((m >> 63) == 0) return FromBits(negative, 0, m);  // a denormal: last == kMinLastBit
  const int biased = last + kBias + 63;
  if (biased >= kMaxBiased) return Infinity(negative);
  return FromBits(negative, static_cast<std::uint16_t>(biased), m);
}

constexpr SoftExtended SoftExtended::FromInteger(bool negative, unsigned long long u) {
  if (u == 0) return Zero(false);
  const int lead = std::countl_zero(u);
  return FromBits(negative, static_cast<std::uint16_t>(kBias + 63 - lead), u << lead);
}

constexpr SoftExtended SoftExtended::FromDouble(double d) {
  const auto bits = soft_extended_detail::BitCast<std::uint64_t>(d);
  const bool neg = (bits >> 63) != 0;
  const auto e = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t f = bits & ((1ULL << 52) - 1);
  if (e == 0x7ff) return FromBits(neg, kMaxBiased, (1ULL << 63) | (f << 11));
  if (e == 0) {
    if (f == 0) return Zero(neg);
    const int lead = std::countl_zero(f);
    return FromBits(neg, static_cast<std::uint16_t>(-1074 + 63 - lead + kBias), f << lead);
  }
  return FromBits(neg, static_cast<std::uint16_t>(e - 1023 + kBias), ((1ULL << 52) | f) << 11);
}

constexpr SoftExtended::operator double() const {
  const std::uint64_t sign = negative() ? 1ULL << 63 : 0;
  if (biased_exponent() == kMaxBiased) {
    const std::uint64_t payload = is_nan() ? ((significand_ >> 11) | (1ULL << 51)) & ((1ULL << 52) - 1) : 0;
    return soft_extended_detail::BitCast<double>(sign | (0x7ffULL << 52) | payload);
  }
  if (significand_ == 0) return soft_extended_detail::BitCast<double>(sign);
  const auto [m, last] = soft_extended_detail::Normalized(*this);
  // The double's last place: 52 bits below the leading one, or the denormals' 2^-1074.
  const int top = last + 63;
  const int place = top - 52 < -1074 ? -1074 : top - 52;
  const int shift = place - last;  // at least 11
  std::uint64_t kept = 0;
  bool half = false, below = false;
  if (shift < 64) {
    kept = m >> shift;
    half = ((m >> (shift - 1)) & 1) != 0;
    below = (m & ((1ULL << (shift - 1)) - 1)) != 0;
  } else {
    half = shift == 64;
    below = shift > 64 || (m << 1) != 0;
  }
  if (half && (below || (kept & 1) != 0)) ++kept;
  if (kept == 0) return soft_extended_detail::BitCast<double>(sign);
  if ((kept >> 52) == 0) return soft_extended_detail::BitCast<double>(sign | kept);  // a double denormal
  int biased = place + 52 + 1023;
  if ((kept >> 53) != 0) {
    kept >>= 1;
    ++biased;
  }
  if (biased >= 0x7ff) return soft_extended_detail::BitCast<double>(sign | (0x7ffULL << 52));
  return soft_extended_detail::BitCast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) |
                                               (kept & ((1ULL << 52) - 1)));
}

constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
  if (a.is_nan() || b.is_nan()) return soft_extended_detail::QuietNaN(a, b);
  if (a.is_inf()) return b.is_inf() && a.negative() != b.negative() ? SoftExtended::Indefinite() : a;
  if (b.is_inf()) return b;
  if (b.is_zero()) return a.is_zero() ? SoftExtended::Zero(a.negative() && b.negative()) : a;
  if (a.is_zero()) return b;
  if (b.LastBit() > a.LastBit()) {
    const SoftExtended t = a;
    a = b;
    b = t;
  }
  const int d = a.LastBit() - b.LastBit();
  SoftUint128 big, small;
  int last;
  if (d <= 62) {
    big = SoftUint128{a.significand()} << d;
    small = b.significand();
    last = b.LastBit();
  } else {
    // b lies wholly below a's rounding place: its bits beyond the 62 kept
    // below a's significand only matter as "something", folded into one bit.
    big = SoftUint128{a.significand()} << 62;
    last = a.LastBit() - 62;
    const int s = d - 62;
    const std::uint64_t m = b.significand();
    small = s >= 64 ? 1 : (m >> s) | ((m & ((1ULL << s) - 1)) != 0 ? 1 : 0);
  }
  if (a.negative() == b.negative()) return SoftExtended::Round(a.negative(), last, big + small, false);
  if (big == small) return SoftExtended::Zero(false);
  if (big > small) return SoftExtended::Round(a.negative(), last, big - small, false);
  return SoftExtended::Round(b.negative(), last, small - big, false);
}

constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return a + -b; }

constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
  if (a.is_nan() || b.is_nan()) return soft_extended_detail::QuietNaN(a, b);
  const bool neg = a.negative() != b.negative();
  if (a.is_inf() || b.is_inf()) {
    return a.is_zero() || b.is_zero() ? SoftExtended::Indefinite() : SoftExtended::Infinity(neg);
  }
  if (a.is_zero() || b.is_zero()) return SoftExtended::Zero(neg);
  return SoftExtended::Round(neg, a.LastBit() + b.LastBit(), SoftUint128{a.significand()} * b.significand(), false);
}

constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
  if (a.is_nan() || b.is_nan()) return soft_extended_detail::QuietNaN(a, b);
  const bool neg = a.negative() != b.negative();
  if (a.is_inf()) return b.is_inf() ? SoftExtended::Indefinite() : SoftExtended::Infinity(neg);
  if (b.is_inf()) return SoftExtended::Zero(neg);
  if (b.is_zero()) return a.is_zero() ? SoftExtended::Indefinite() : SoftExtended::Infinity(neg);
  if (a.is_zero()) return SoftExtended::Zero(neg);
  const auto x = soft_extended_detail::Normalized(a);
  const auto y = soft_extended_detail::Normalized(b);
  // 64 or 65 quotient bits, then 62 more from the remainder; what is left
  // over only says whether the quotient is exact.
  const SoftUint128 n = SoftUint128{x.m} << 64;
  const SoftUint128 q = n / y.m;
  const SoftUint128 r = (n % y.m) << 62;
  const SoftUint128 sig = (q << 62) | (r / y.m);
  return SoftExtended::Round(neg, x.last - y.last - 64 - 62, sig, r % y.m != 0);
}

constexpr bool operator==(SoftExtended a, SoftExtended b) {
  if (a.is_nan() || b.is_nan()) return false;
  if (a.is_zero() && b.is_zero()) return true;
  return a.negative() == b.negative() && a.biased_exponent() == b.biased_exponent() &&
         a.significand() == b.significand();
}

constexpr bool operator<(SoftExtended a, SoftExtended b) {
  if (a.is_nan() || b.is_nan()) return false;
  if (a.is_zero() && b.is_zero()) return false;
  if (a.negative() != b.negative()) return a.negative();
  const auto magnitude = [](SoftExtended x) { return (SoftUint128{x.biased_exponent()} << 64) | x.significand(); };
  return a.negative() ? magnitude(b) < magnitude(a) : magnitude(a) < magnitude(b);
}
constexpr bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
constexpr bool operator<=(SoftExtended a, SoftExtended b) { return a < b || a == b; }
constexpr bool operator>=(SoftExtended a, SoftExtended b) { return b < a || a == b; }

constexpr SoftExtended& operator+=(SoftExtended& a, SoftExtended b) { return a = a + b; }
constexpr SoftExtended& operator-=(SoftExtended& a, SoftExtended b) { return a = a - b; }
constexpr SoftExtended& operator*=(SoftExtended& a, SoftExtended b) { return a = a * b; }
constexpr SoftExtended& operator/=(SoftExtended& a, SoftExtended b) { return a = a / b; }

// The names <cmath> gives long double, found by argument lookup.
constexpr bool isnan(SoftExtended x) { return x.is_nan(); }
constexpr bool isinf(SoftExtended x) { return x.is_inf(); }
constexpr bool signbit(SoftExtended x) { return x.negative(); }
constexpr SoftExtended fabs(SoftExtended x) {
  return SoftExtended::FromBits(false, x.biased_exponent(), x.significand());
}
SoftExtended sqrt(SoftExtended x);

}  // namespace slab::calc
