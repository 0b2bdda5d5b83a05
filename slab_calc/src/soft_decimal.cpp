#include "slab_calc/soft_decimal.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "significand_digits.h"

namespace slab::calc {
namespace {

// A natural number in 32-bit words, least significant first. Only the few
// operations the two exact conversions need; they run for values outside the
// integer paths (more than 19 digits, huge or tiny magnitudes), so plain
// schoolbook arithmetic is enough.
class Natural {
 public:
  explicit Natural(std::uint64_t x = 0) {
    if (x != 0) words_.push_back(static_cast<std::uint32_t>(x));
    if ((x >> 32) != 0) words_.push_back(static_cast<std::uint32_t>(x >> 32));
  }
  bool IsZero() const { return words_.empty(); }
  int BitLength() const {
    if (words_.empty()) return 0;
    return static_cast<int>(32 * words_.size()) - std::countl_zero(words_.back());
  }
  bool Bit(int i) const {
    const auto w = static_cast<std::size_t>(i / 32);
    return w < words_.size() && ((words_[w] >> (i % 32)) & 1u) != 0;
  }
  // Whether any bit below bit `i` is set.
  bool AnyBelow(int i) const {
    const auto w = static_cast<std::size_t>(i / 32);
    for (std::size_t j = 0; j < w && j < words_.size(); ++j) {
      if (words_[j] != 0) return true;
    }
    return w < words_.size() && (words_[w] & ((std::uint32_t{1} << (i % 32)) - 1)) != 0;
  }
  // Bits i .. i+127.
  SoftUint128 Bits128(int i) const {
    SoftUint128 r = 0;
    for (int k = 127; k >= 0; --k) r = (r << 1) | (Bit(i + k) ? 1 : 0);
    return r;
  }
  void MulAdd(std::uint32_t factor, std::uint32_t add) {
    std::uint64_t carry = add;
    for (auto& w : words_) {
      const std::uint64_t t = std::uint64_t{w} * factor + carry;
      w = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0) words_.push_back(static_cast<std::uint32_t>(carry));
  }
  void MulPower(std::uint32_t base_power, std::uint32_t base, long long exponent) {
    // base_power is base^k, the largest power that fits 32 bits.
    std::uint32_t k = 0;
    for (std::uint64_t p = 1; p != base_power; p *= base) ++k;
    for (; exponent >= k; exponent -= k) MulAdd(base_power, 0);
    for (; exponent > 0; --exponent) MulAdd(base, 0);
  }
  void ShiftLeft(int bits) {
    if (words_.empty() || bits == 0) return;
    const auto w = static_cast<std::size_t>(bits / 32);
    const int b = bits % 32;
    words_.insert(words_.begin(), w, 0);
    if (b != 0) {
      std::uint32_t carry = 0;
      for (std::size_t i = w; i < words_.size(); ++i) {
        const std::uint32_t next = words_[i] >> (32 - b);
        words_[i] = (words_[i] << b) | carry;
        carry = next;
      }
      if (carry != 0) words_.push_back(carry);
    }
  }
  void ShiftRightOne() {
    for (std::size_t i = 0; i < words_.size(); ++i) {
      const std::uint32_t high = i + 1 < words_.size() ? words_[i + 1] << 31 : 0;
      words_[i] = (words_[i] >> 1) | high;
    }
    Trim();
  }
  // Divides by d, returning the remainder.
  std::uint32_t DivideSmall(std::uint32_t d) {
    std::uint64_t rest = 0;
    for (std::size_t i = words_.size(); i-- > 0;) {
      const std::uint64_t t = (rest << 32) | words_[i];
      words_[i] = static_cast<std::uint32_t>(t / d);
      rest = t % d;
    }
    Trim();
    return static_cast<std::uint32_t>(rest);
  }
  friend bool operator<(const Natural& a, const Natural& b) {
    if (a.words_.size() != b.words_.size()) return a.words_.size() < b.words_.size();
    return std::lexicographical_compare(a.words_.rbegin(), a.words_.rend(), b.words_.rbegin(), b.words_.rend());
  }
  // *this -= b, for b <= *this.
  void Subtract(const Natural& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
      std::int64_t t = std::int64_t{words_[i]} - borrow - (i < b.words_.size() ? std::int64_t{b.words_[i]} : 0);
      borrow = t < 0 ? 1 : 0;
      if (t < 0) t += std::int64_t{1} << 32;
      words_[i] = static_cast<std::uint32_t>(t);
    }
    Trim();
  }

 private:
  void Trim() {
    while (!words_.empty() && words_.back() == 0) words_.pop_back();
  }
  std::vector<std::uint32_t> words_;
};

constexpr std::uint32_t kFivePower13 = 1220703125;
constexpr std::uint32_t kTenPower9 = 1000000000;

// n * 2^lsb, rounded once to the format.
SoftExtended RoundNatural(bool negative, const Natural& n, long long lsb) {
  const int bits = n.BitLength();
  const int low = std::max(bits - 128, 0);
  const long long last = lsb + low;
  if (last > INT_MAX / 2) return SoftExtended::Infinity(negative);
  if (last < INT_MIN / 2) return SoftExtended::Zero(negative);
  return SoftExtended::Round(negative, static_cast<int>(last), n.Bits128(low), low > 0 && n.AnyBelow(low));
}

// floor(n / divisor) for a quotient below 2^bits, bit by bit; n keeps the
// remainder, which only says whether the quotient is exact.
SoftUint128 SmallQuotient(Natural& n, Natural divisor, int bits) {
  divisor.ShiftLeft(bits - 1);
  SoftUint128 quotient = 0;
  for (int bit = bits - 1; bit >= 0; --bit) {
    quotient <<= 1;
    if (!(n < divisor)) {
      n.Subtract(divisor);
      quotient |= 1;
    }
    divisor.ShiftRightOne();
  }
  return quotient;
}

// ceil(x * log10 2), with 0.30103 a hair above log10 2: one more where x *
// log10 2 lies within 1e-4 above an integer, which the bounds below allow.
long long CeilingOfLog2Multiple(long long x) {
  const long long a = x * 30103;
  return a >= 0 ? (a + 99999) / 100000 : -((-a) / 100000);
}

// Exact 18 digits of m * 2^lsb from its leading 20 to 23 digits q, exact
// but for a remainder that only says whether anything lies below them:
// q = floor(m * 10^s / 2^-lsb) below 1, q = floor(m * 2^lsb / 10^t) above.
DecimalDigits DigitsByExpansion(std::uint64_t m, int lsb) {
  const int bits = 64 - std::countl_zero(m);
  const long long top = bits + static_cast<long long>(lsb);  // value < 2^top
  long long scale = 0;                                       // value = q * 10^scale, plus less than one unit
  SoftUint128 q = 0;
  bool rest = false;
  if (lsb < 0) {
    // 2^(top-1) * 10^s >= 10^20: s = 20 + ceil((1 - top) * log10 2).
    const long long s = 20 + CeilingOfLog2Multiple(1 - top);
    Natural n(m);
    n.MulPower(kTenPower9, 10, s);
    const int k = -lsb;
    q = n.Bits128(k);
    rest = n.AnyBelow(k);
    scale = -s;
  } else {
    // 2^top / 10^t < 10^23: t = floor(top * log10 2) - 22, and no less
    // than 0 (then q is the value itself, an integer of 19 or more digits).
    const long long t = std::max(-CeilingOfLog2Multiple(-top) - 22, 0LL);
    Natural n(m);
    n.ShiftLeft(lsb);
    Natural divisor(1);
    divisor.MulPower(kTenPower9, 10, t);
    q = SmallQuotient(n, divisor, n.BitLength() - divisor.BitLength() + 1);
    rest = !n.IsZero();
    scale = t;
  }
  char text[40];
  int size = 0;
  for (SoftUint128 x = q; x != 0; x /= 10) text[size++] = static_cast<char>('0' + static_cast<int>(x % 10));
  std::reverse(text, text + size);
  std::uint64_t digits = 0;
  for (int i = 0; i < 18; ++i) digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
  int exponent = size + static_cast<int>(scale);
  const char next = text[18];
  for (int i = 19; i < size; ++i) rest = rest || text[i] != '0';
  if (next > '5' || (next == '5' && (rest || (digits & 1) != 0))) ++digits;
  if (digits == 1000000000000000000ULL) {
    digits /= 10;
    ++exponent;
  }
  return {digits, exponent};
}

}  // namespace

DecimalDigits SoftSignificantDigits18(SoftExtended v) {
  DecimalDigits out;
  const bool normal = v.biased_exponent() != 0 && (v.significand() >> 63) != 0;
  if (normal && DigitsByIntegers(v.significand(), v.biased_exponent(), out)) return out;
  return DigitsByExpansion(v.significand(), v.LastBit());
}

SoftExtended SoftExtendedFromText(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // value = digits * 10^scale, the digits without leading zeros.
  std::string digits;
  long long scale = 0;
  bool after_point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      after_point = true;
    } else if (c >= '0' && c <= '9') {
      if (!digits.empty() || c != '0') digits += c;
      if (after_point) --scale;
    } else {
      break;
    }
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative_exponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative_exponent = text[i++] == '-';
    long long exponent = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (exponent < 1000000000) exponent = exponent * 10 + (text[i] - '0');
    }
    scale += negative_exponent ? -exponent : exponent;
  }
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++scale;
  }
  if (digits.empty()) return SoftExtended::Zero(negative);
  // 10^(decade-1) <= value < 10^decade. The largest value is about 1.19e4932,
  // half the smallest denormal about 1.82e-4951.
  const long long decade = static_cast<long long>(digits.size()) + scale;
  if (decade > 4933) return SoftExtended::Infinity(negative);
  if (decade < -4951) return SoftExtended::Zero(negative);
  Natural n;
  for (const char c : digits) n.MulAdd(10, static_cast<std::uint32_t>(c - '0'));
  if (scale >= 0) {
    n.MulPower(kTenPower9, 10, scale);
    return RoundNatural(negative, n, 0);
  }
  // digits / 10^k = digits / 5^k * 2^-k: about 70 quotient bits, bit by bit,
  // and a remainder that only says whether the quotient is exact.
  const long long k = -scale;
  Natural divisor(1);
  divisor.MulPower(kFivePower13, 5, k);
  const int extra = divisor.BitLength() - n.BitLength() + 70;
  long long lsb = -k;
  if (extra > 0) {
    n.ShiftLeft(extra);
    lsb -= extra;
  } else {
    divisor.ShiftLeft(-extra);
    lsb -= extra;
  }
  // Now 2^69 <= n / divisor < 2^71.
  const SoftUint128 quotient = SmallQuotient(n, divisor, 72);
  return SoftExtended::Round(negative, static_cast<int>(lsb), quotient, !n.IsZero());
}

}  // namespace slab::calc
