/*
 * Converts tiles and text between the form written in a scenario and the bytes of a packet, and
 * prints packets for the records. TileCode and TileName share kHonours and the suit values, so for
 * codes 0 to 0xFF a printed name reads back as the same code. Reading answers nullopt on bad
 * input, while printing falls back to hex.
 */
#include "scenario/Packet.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace scn {

namespace {

struct Named {
  const char* name;
  int code;
};
constexpr Named kHonours[] = {{"E", 0x11}, {"S", 0x12}, {"W", 0x13}, {"N", 0x14},
                              {"Rd", 0x15}, {"Gd", 0x16}, {"Wd", 0x17}};

// 0 doubles as "no such suit", which TileCode relies on when it tests the result.
int suitBit(char s) {
  switch (s) {
    case 's': return 0x20;
    case 'm': return 0x40;
    case 'p': return 0x80;
    default: return 0;
  }
}

std::optional<std::string> convert(const char* to, const char* from, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // Four output bytes per input byte is more than either direction needs, so one iconv call has
  // room for the whole text.
  std::vector<char> out(in.size() * 4 + 8);
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  char* dst = out.data();
  std::size_t dstLeft = out.size();
  std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1)) return std::nullopt;
  return std::string(out.data(), out.size() - dstLeft);
}

}  // namespace

std::optional<int> TileCode(const std::string& name) {
  for (const Named& h : kHonours)
    if (name == h.name) return h.code;
  // "5p" gives 0x80 | 5 = 0x85.
  if (name.size() == 2 && name[0] >= '1' && name[0] <= '9' && suitBit(name[1])) return suitBit(name[1]) | (name[0] - '0');
  // strtol would turn an empty name into a valid 0.
  if (name.empty()) return std::nullopt;
  char* end = nullptr;
  // Base 0 takes decimal, 0x for hex and a leading 0 for octal, so "010" is 8.
  long v = std::strtol(name.c_str(), &end, 0);
  if (*end || v < 0 || v > 0xFFFF) return std::nullopt;
  return static_cast<int>(v);
}

std::string TileName(int code) {
  for (const Named& h : kHonours)
    if (code == h.code) return h.name;
  // Only the low byte counts from here on, while the honours above need the whole code to match:
  // 0x4085 is "5p", but 0x4011 is not "E".
  int rank = code & 0x0F;
  int suit = code & 0xF0;
  if (rank >= 1 && rank <= 9) {
    if (suit == 0x20) return std::to_string(rank) + "s";
    if (suit == 0x40) return std::to_string(rank) + "m";
    if (suit == 0x80) return std::to_string(rank) + "p";
  }
  char b[16];
  std::snprintf(b, sizeof b, "0x%02x", code);
  return b;
}

std::optional<std::string> ToGbk(const std::string& utf8) { return convert("GBK", "UTF-8", utf8); }

std::string FromGbk(const std::string& gbk) {
  std::optional<std::string> s = convert("UTF-8", "GBK", gbk);
  if (s) return *s;
  // Not valid GBK: show the bytes instead.
  std::string out;
  for (unsigned char ch : gbk) {
    if (ch >= 0x20 && ch < 0x7F) {
      out.push_back(static_cast<char>(ch));
    } else {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02x", ch);
      out += b;
    }
  }
  return out;
}

std::string Hex(const std::uint8_t* p, std::size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (std::size_t i = 0; i < n; ++i) {
    s.push_back(digits[p[i] >> 4]);
    s.push_back(digits[p[i] & 15]);
  }
  return s;
}

std::string Layout(const Packet& p) {
  char head[160];
  std::snprintf(head, sizeof head, "cmd=%d seat=%d a5=%d a7=%d v=%04x %04x %04x %04x tok=%04x", p.cmd(), p.seat(), p.b[5],
                p.b[7], p.value(0), p.value(1), p.value(2), p.value(3), p.token());
  std::string s = head;
  std::size_t i = 16;
  while (i < kPacketSize) {
    // The token is already in the head, so its two bytes are passed over. Other non-zero runs
    // print as offset and hex, such as " b16=616c".
    if (!p.b[i] || i == 260 || i == 261) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < kPacketSize && j != 260 && p.b[j]) ++j;
    s += " b" + std::to_string(i) + "=" + Hex(p.b.data() + i, j - i);
    i = j;
  }
  return s;
}

}  // namespace scn
