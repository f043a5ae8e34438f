/*
 * Converts between numbers and text and narrows numbers to fixed widths. The double conversions
 * round through roundHalfEven first and check the range afterwards, so rounding itself can cause
 * the overflow fault. The text functions work on their own and raise no fault.
 */
#include "runtime/Vb.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/Errors.h"

namespace rt {

double roundHalfEven(double v) {
  double down = std::floor(v);
  double frac = v - down;
  if (frac > 0.5) return down + 1;
  if (frac < 0.5) return down;
  // Only exact halves get here. For -2.5 the floor is -3, which is odd, so the result is -2.
  return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

std::int16_t toInt16(double v) {
  double r = roundHalfEven(v);
  // The negated test also catches NaN, which fails both comparisons. 32767.5 rounds to 32768 and
  // faults, while -32768.5 rounds to -32768 and fits.
  if (!(r >= -32768 && r <= 32767)) throw RuntimeFault("overflow");
  return static_cast<std::int16_t>(r);
}

std::int32_t toInt32(double v) {
  double r = roundHalfEven(v);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw RuntimeFault("overflow");
  return static_cast<std::int32_t>(r);
}

std::int16_t checked16(long long v) {
  if (v < -32768 || v > 32767) throw RuntimeFault("overflow");
  return static_cast<std::int16_t>(v);
}

std::string numberText(double v) {
  if (v == 0) return "0";
  char buf[64];
  int digits = 1;
  // Finds the fewest digits that read back as the same value; at 15 the loop stops without that
  // check, so 1/3 gives 0.333333333333333.
  for (; digits < 15; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
  std::string sci = buf;
  int exp = std::atoi(sci.c_str() + sci.find('e') + 1);
  if (exp > -5 && exp < 15) {
    // 1234.5 needs 5 digits with exponent 3, which leaves 1 decimal; 1500 gives -2, printed as 0
    // decimals.
    int decimals = digits - 1 - exp;
    std::snprintf(buf, sizeof buf, "%.*f", decimals > 0 ? decimals : 0, v);
    return buf;
  }
  std::string mant = sci.substr(0, sci.find('e'));
  std::snprintf(buf, sizeof buf, "%sE%c%d", mant.c_str(), exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
  return buf;
}

double leadingNumber(std::string_view text) {
  std::string s(text);
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  if (i + 1 < s.size() && s[i] == '&' && (s[i + 1] == 'H' || s[i + 1] == 'h')) {
    long long v = std::strtoll(s.c_str() + i + 2, nullptr, 16);
    // &HFFFF becomes -1, while &H10000 stays 65536.
    if (v >= 0x8000 && v <= 0xFFFF) v -= 0x10000;  // a short hex literal is a 16-bit value
    return static_cast<double>(v);
  }
  const char* start = s.c_str() + i;
  char* end = nullptr;
  double v = std::strtod(start, &end);
  if (end == start) return 0;
  // The runtime reads no hex floats, infinities or NaNs.
  std::string_view taken(start, static_cast<std::size_t>(end - start));
  if (taken.find_first_of("xXnNiI") != std::string_view::npos) return 0;
  return v;
}

}  // namespace rt
