/*
 * Turns packet bytes into text and numbers: the text readers gather raw code-page bytes and
 * convert them in one go at the end, the number readers start at the highest byte and work down to
 * the first.
 */
#include "wire/PacketFields.h"

#include "runtime/CodePage.h"

std::string DoubleByteText(const Packet272& p, int from, int to) {
  std::string gbk;
  // Needs a whole pair within both limits, so a field of odd length drops its last byte.
  for (int i = from; i + 1 <= to && i + 1 < kPacketSize; i += 2) {
    std::uint8_t lead = At(p, i), trail = At(p, i + 1);
    if (lead == 0) break;
    gbk.push_back(static_cast<char>(lead));
    // A pair whose trail is 0 holds a single-byte character.
    if (trail != 0) gbk.push_back(static_cast<char>(trail));
  }
  return rt::CodePage::fromAnsi(gbk);
}

std::string MixedText(const Packet272& p, int from, int to) {
  std::string gbk;
  for (int i = from; i <= to && i < kPacketSize; ++i) {
    std::uint8_t b = At(p, i);
    if (b == 0) break;
    if (b < 0x80) {
      gbk.push_back(static_cast<char>(b));
      continue;
    }
    if (i == to) break;  // a lead byte alone at the end of the field is no character
    std::uint8_t trail = At(p, i + 1);
    if (trail == 0) break;
    gbk.push_back(static_cast<char>(b));
    gbk.push_back(static_cast<char>(trail));
    ++i;
  }
  return rt::CodePage::fromAnsi(gbk);
}

double LeNumber(const Packet272& p, int from) {
  double v = 0;
  // Exact up to 2^53; beyond it a double rounds the low bits away.
  for (int i = 7; i >= 0; --i) v = v * 256.0 + At(p, from + i);
  return v;
}

std::int32_t LeInt32(const Packet272& p, int from) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | At(p, from + i);
  return static_cast<std::int32_t>(v);
}

std::int64_t LeInt64(const Packet272& p, int from) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | At(p, from + i);
  return static_cast<std::int64_t>(v);
}

// 0x0A shifts to 5, 2, 1: three steps, result 3.
std::uint8_t FlagToIndex(std::uint8_t flag) {
  std::uint8_t count = 0;
  while (flag > 1) {
    flag >>= 1;
    ++count;
  }
  return count;
}

// Index 7 gives 128; from 8 on the cast leaves 0.
std::uint8_t IndexToFlag(std::uint8_t index) {
  unsigned v = 1;
  for (int i = 0; i < index; ++i) v *= 2;
  return static_cast<std::uint8_t>(v);
}
