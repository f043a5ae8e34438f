/*
 * Turns text into numbers in stages, an empty optional meaning failure throughout. NumberIn cuts
 * the surrounding blanks and then picks one of two paths: "&H" sends the rest to the hexadecimal
 * reader, while other text must pass a strict shape check before strtod converts it. WholeNumberIn
 * builds on that result, rounding first and testing the range afterwards. Nothing is kept between
 * calls.
 */
#include "settlement/TextNumbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/Vb.h"

namespace {

// Cuts spaces only, so a tab stays and makes the number fail. The result is a view into the
// caller's text, not a copy.
std::string_view trimmed(std::string_view s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Eight digits at most keep v within 32 bits; "FF" gives 15 * 16 + 15 = 255.
std::optional<double> hexNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t v = 0;
  for (char ch : digits) {
    int d;
    if (ch >= '0' && ch <= '9') d = ch - '0';
    else if (ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
    else if (ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
    else return std::nullopt;
    v = v * 16 + static_cast<std::uint32_t>(d);
  }
  // Going through the signed type makes values from 80000000 up negative: "80000000" reads as
  // -2147483648.
  return static_cast<double>(static_cast<std::int32_t>(v));
}

// Lets "5.", ".5" and "-3" through but refuses "1e5", "inf" and "nan", which strtod alone would
// accept.
bool decimalText(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') digits = true;
    else if (s[i] == '.' && !point) point = true;
    else return false;
  }
  // A lone sign, a lone point or an empty text has no digit and fails here.
  return digits;
}

}  // namespace

std::optional<double> NumberIn(std::string_view text) {
  std::string_view s = trimmed(text);
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) return hexNumber(s.substr(2));
  if (!decimalText(s)) return std::nullopt;
  // strtod needs a terminated string, which a view does not promise, hence the copy.
  return std::strtod(std::string(s).c_str(), nullptr);
}

std::optional<long long> WholeNumberIn(std::string_view text, long long low, long long high) {
  std::optional<double> v = NumberIn(text);
  if (!v) return std::nullopt;
  // Rounding comes before the range test: with high at 3, 3.4 passes as 3, but 3.5 becomes 4 and
  // is refused.
  double r = rt::roundHalfEven(*v);
  // Also stops the infinity that a very long digit string yields, so the cast below stays defined.
  if (!(r >= static_cast<double>(low) && r <= static_cast<double>(high))) return std::nullopt;
  return static_cast<long long>(r);
}
