#pragma once
// Numbers read back from texts that should hold nothing else: the records file's counts,
// colours and avatar numbers, and the colours at the end of the plug-in's score texts.
#include <optional>
#include <string_view>

// The number a whole text holds, blanks around it allowed: decimal, or hexadecimal after "&H"
// (read as a 32-bit value, so "&HFFFFFFFF" is -1). Nothing when the text is empty or holds
// anything else.
std::optional<double> NumberIn(std::string_view text);
// The same, taken to the nearest whole number (halves to even), and only when it lies in
// [low, high].
std::optional<long long> WholeNumberIn(std::string_view text, long long low, long long high);
