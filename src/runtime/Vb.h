#pragma once
// The arithmetic and conversions of the original runtime where they show in results:
// rounding halves to even, 16-bit fields that fault on overflow, the shortest decimal text of a
// number, and the leading-number parse of a text.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// Nearest whole number, a half to the even neighbour (37.5 -> 38, 36.5 -> 36).
double roundHalfEven(double v);
// Rounded into a 16-bit field; a value that does not fit is a run-time fault.
std::int16_t toInt16(double v);
// Rounded into a 32-bit field; a value that does not fit is a run-time fault.
std::int32_t toInt32(double v);
// A 16-bit result of integer arithmetic; a result that does not fit is a run-time fault.
std::int16_t checked16(long long v);
// The shortest general decimal form of a number (up to 15 significant digits).
std::string numberText(double v);
// The number at the start of a text (blanks skipped, "&H" hex accepted); 0 when there is none.
double leadingNumber(std::string_view text);

}  // namespace rt
