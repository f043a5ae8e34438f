#pragma once
// Reading the fields of a received packet body: the three text codings, the 8-byte numbers and
// the 4-byte counters. Every reader stays inside the packet, whatever the bytes say.
#include <cstdint>
#include <string>

#include "state/LinkState.h"

// Bytes from..to (inclusive) read in pairs; each pair (lead, trail) is one character of the
// code page; reading stops at a pair whose lead byte is 0.
std::string DoubleByteText(const Packet272& p, int from, int to);
// Bytes from..to: a byte below 0x80 is one character, a byte of 0x80 or more starts a two-byte
// character with the next byte, except in the last byte of the field, where it is taken alone
// (and, being no character by itself, dropped). Reading stops at the first 0 byte.
std::string MixedText(const Packet272& p, int from, int to);
// 8 bytes from `from`, unsigned little-endian, as a 64-bit float.
double LeNumber(const Packet272& p, int from);
// 4 bytes from `from`, little-endian, as a 32-bit signed value (two's complement).
std::int32_t LeInt32(const Packet272& p, int from);
// 8 bytes from `from`, little-endian, as a signed 64-bit value.
std::int64_t LeInt64(const Packet272& p, int from);
// One packet byte.
inline std::uint8_t At(const Packet272& p, int i) { return p[static_cast<std::size_t>(i)]; }
// Base-2 logarithm of a seat or suit bit (1 -> 0, 8 -> 3); 0 and 1 both give 0, and a value
// that is not a single bit gives the position of its highest bit.
std::uint8_t FlagToIndex(std::uint8_t flag);
// 2 to the power index (0 -> 1, 3 -> 8).
std::uint8_t IndexToFlag(std::uint8_t index);
