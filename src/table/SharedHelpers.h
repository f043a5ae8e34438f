#pragma once
// Small routines many parts of the client call: the discard permission, the two waits, the
// word wrap into a list, left padding, the smallest positive wealth figure and the status ticker.
#include <cstdint>
#include <string>

#include "runtime/Controls.h"

struct Client;

// Whether the own hand tile shown by `image` may be discarded now (the 上台 and 独暴 rules).
bool MayDiscard(const Client& c, std::int16_t image);
// Blocks for the given seconds: nothing runs meanwhile.
void SleepSeconds(Client& c, float seconds);
// Waits the given seconds while the loop runs every pending event.
void WaitSeconds(Client& c, float seconds);
// Adds the text to the list in lines of about `width` display columns, each after a blank.
void WrapToList(rt::ListBox& list, const std::string& text, std::int16_t width);
// Whether the first character of the text is a single-byte character of the code page.
bool IsSingleByte(const std::string& text);
// The text with blanks in front, `width` characters long (longer texts unchanged).
std::string PadLeft(const std::string& text, std::int16_t width);
// The smallest positive SeatWealth figure, 0 when none is positive.
std::int32_t MinPositive(const Client& c);
// Puts one entry into the two-line status ticker: the newest below, the one before above.
void PutInTicker(Client& c, const std::string& text);
