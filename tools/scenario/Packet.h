#pragma once
// The 272-byte command packet as the server writes and reads it, tile names, and GBK text.
// Written from the wire layout alone, apart from the client's own codec, so that a fault in
// one is not mirrored by the other.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace scn {

constexpr std::size_t kPacketSize = 272;

struct Packet {
  std::array<std::uint8_t, kPacketSize> b{};

  int cmd() const { return b[3]; }
  int seat() const { return b[6]; }
  // A header value as the 16-bit big-endian word at 8 + 2i.
  int value(int i) const { return (b[8 + 2 * i] << 8) | b[9 + 2 * i]; }
  int token() const { return (b[260] << 8) | b[261]; }

  void setCmd(int c) { b[3] = static_cast<std::uint8_t>(c); }
  void setSeat(int s) { b[6] = static_cast<std::uint8_t>(s); }
  void setValue(int i, int v) {
    b[8 + 2 * i] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    b[9 + 2 * i] = static_cast<std::uint8_t>(v & 0xFF);
  }
  void setToken(int t) {
    b[260] = static_cast<std::uint8_t>((t >> 8) & 0xFF);
    b[261] = static_cast<std::uint8_t>(t & 0xFF);
  }
  void setByte(std::size_t at, int v) { b.at(at) = static_cast<std::uint8_t>(v); }
  // Little-endian integers of n bytes.
  void setLE(std::size_t at, std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) b.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(v >> (8 * i));
  }
  std::uint64_t getLE(std::size_t at, int n) const {
    std::uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
    return v;
  }
  // Raw bytes into [at, at + limit); longer input is cut.
  void setBytes(std::size_t at, const std::string& bytes, std::size_t limit) {
    for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) b.at(at + i) = static_cast<std::uint8_t>(bytes[i]);
  }
  // Bytes from `at` up to the first 0 or `limit` bytes.
  std::string zeroEnded(std::size_t at, std::size_t limit) const {
    std::string s;
    for (std::size_t i = at; i < at + limit && i < kPacketSize && b[i]; ++i) s.push_back(static_cast<char>(b[i]));
    return s;
  }
};

// "5p", "Wd", "E", "0x45" or a decimal number; nullopt for anything else.
std::optional<int> TileCode(const std::string& name);
std::string TileName(int code);

// UTF-8 to GBK and back (invalid input: nullopt).
std::optional<std::string> ToGbk(const std::string& utf8);
std::string FromGbk(const std::string& gbk);

// Two hex digits per byte.
std::string Hex(const std::uint8_t* p, std::size_t n);

// The header fields and the non-zero body ranges of a packet in hex, for the records.
std::string Layout(const Packet& p);

}  // namespace scn
