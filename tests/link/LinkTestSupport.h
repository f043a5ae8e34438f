#pragma once
// Helpers for the link tests: packets as the server writes them, and the send ring read back.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/Client.h"
#include "link/Codec.h"

namespace linktest {

// A server packet: command, seat byte, the four value words, and body bytes at given offsets.
inline Packet272 ServerPacket(int cmd, int seat = 0, std::initializer_list<int> values = {},
                              std::initializer_list<std::pair<int, int>> bytes = {}) {
  Packet272 p{};
  p[3] = static_cast<std::uint8_t>(cmd);
  p[6] = static_cast<std::uint8_t>(seat);
  int i = 0;
  for (int v : values) {
    p[static_cast<std::size_t>(8 + 2 * i)] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    p[static_cast<std::size_t>(9 + 2 * i)] = static_cast<std::uint8_t>(v & 0xFF);
    ++i;
  }
  for (auto [at, b] : bytes) p[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(b);
  return p;
}

inline std::string AsBytes(const Packet272& p) { return std::string(p.begin(), p.end()); }

// Writes a packet into the receive ring as the socket's data event would.
inline void PutInRecvRing(Client& c, const Packet272& p) {
  for (std::uint8_t b : p) {
    c.link.RecvRing[static_cast<std::size_t>(c.link.RecvWritePos)] = b;
    c.link.RecvWritePos = (c.link.RecvWritePos + 1) % kRingSize;
  }
}

// Takes every whole packet waiting in the send ring, without sending it.
inline std::vector<Packet272> DrainSendRing(Client& c) {
  std::vector<Packet272> out;
  while (RingCount(c.link.SendReadPos, c.link.SendWritePos) >= kPacketSize) {
    Packet272 p{};
    for (auto& b : p) {
      b = c.link.SendRing[static_cast<std::size_t>(c.link.SendReadPos)];
      c.link.SendReadPos = (c.link.SendReadPos + 1) % kRingSize;
    }
    out.push_back(p);
  }
  return out;
}

// The offsets of the non-zero bytes of a packet.
inline std::vector<int> NonZero(const Packet272& p) {
  std::vector<int> at;
  for (int i = 0; i < kPacketSize; ++i)
    if (p[static_cast<std::size_t>(i)] != 0) at.push_back(i);
  return at;
}

}  // namespace linktest
