#include "wire/Codec.h"

#include "state/Client.h"
#include "wire/Protocol.h"
#include "wire/PacketFields.h"

namespace {

// CmdPlayerNames: a piece of the seat's name, single-byte text, added to what came before.
namespace playerNames {
constexpr int Name = 16;
constexpr int NameLength = 16;
}  // namespace playerNames

// Appends one packet to the send ring. A packet that would reach the read position (the ring
// holds 127 packets already) is dropped, so the ring never overwrites unsent bytes.
void queuePacket(Client& c, const Packet272& bytes) {
  LinkState& l = c.link;
  ++l.PacketsSent;
  if (l.SendRing.count() + kPacketSize >= kRingSize) return;
  l.SendRing.pushPacket(bytes);
  l.SendPending = true;
  l.SendTicks = 0;
}

}  // namespace

void ResetRings(Client& c) {
  LinkState& l = c.link;
  l.RecvRing.clear();
  l.SendRing.clear();
}

Packet272 EncodeHeader(const CommandRecord& rec) {
  Packet272 p{};
  auto cmd = static_cast<std::uint16_t>(rec.Cmd);
  p[packet::CmdHigh] = static_cast<std::uint8_t>(cmd >> 8);
  p[packet::Cmd] = static_cast<std::uint8_t>(cmd & 0xFF);
  p[packet::Arg5] = rec.B2;
  p[packet::Seat] = rec.Seat;
  p[packet::Arg7] = rec.B4;
  for (int i = 0; i < 4; ++i) {
    auto v = static_cast<std::uint16_t>(rec.V[static_cast<std::size_t>(i)]);
    p[static_cast<std::size_t>(packet::ValueHigh(i))] = static_cast<std::uint8_t>(v >> 8);
    p[static_cast<std::size_t>(packet::ValueLow(i))] = static_cast<std::uint8_t>(v & 0xFF);
  }
  return p;
}

// A character the code page lacks goes out as "?" (the code page's own replacement).
std::string EncodeChatBody(const std::string& utf8) {
  return rt::CodePage::toAnsi(rt::utf8Sub(utf8, 0, 100));
}

void SendCommand(Client& c, CommandRecord& rec) {
  Packet272 p = EncodeHeader(rec);
  if (rec.Cmd == CmdChat) {
    if (c.link.ChatText.empty()) return;
    std::string body = EncodeChatBody(c.link.ChatText);
    // 100 double-byte characters end at byte 215; the body never reaches the token bytes.
    for (std::size_t i = 0; i < body.size() && packet::Body + i < packet::SessionToken; ++i) p[packet::Body + i] = static_cast<std::uint8_t>(body[i]);
    c.link.ChatText.clear();
  }
  SendRawPacket(c, p);
}

void SendOwnCommand(Client& c, std::int16_t cmd, std::array<std::int16_t, 4> values) {
  CommandRecord rec;
  rec.Cmd = cmd;
  rec.Seat = c.table.Players[0].SeatBit;
  rec.V = values;
  SendCommand(c, rec);
}

void SendRawPacket(Client& c, Packet272& bytes) {
  bytes[packet::SessionToken] = c.link.SessionToken[0];
  bytes[packet::SessionToken + 1] = c.link.SessionToken[1];
  queuePacket(c, bytes);
}

std::string DecodeChatBody(const Packet272& p) {
  std::string gbk;
  for (int i = 16; i < 216; ++i) {
    std::uint8_t b = p[static_cast<std::size_t>(i)];
    if (b == 0) break;
    gbk.push_back(static_cast<char>(b));
    if (b >= 0x80) {
      std::uint8_t trail = p[static_cast<std::size_t>(++i)];
      // A lead byte before a 0 byte ends the text with it: the pair is no character.
      if (trail == 0) {
        gbk.pop_back();
        break;
      }
      gbk.push_back(static_cast<char>(trail));
    }
  }
  return rt::CodePage::fromAnsi(gbk);
}

std::string SingleByteText(const Packet272& p, int from, int count) {
  std::string out;
  for (int i = from; i < from + count && i < kPacketSize; ++i) {
    std::uint8_t b = p[static_cast<std::size_t>(i)];
    if (b == 0) break;
    // One character per byte: a byte of the upper half alone is no character of the code page.
    out.push_back(b < 0x80 ? static_cast<char>(b) : '?');
  }
  return out;
}

void DecodePacket(Client& c) {
  LinkState& l = c.link;
  l.Packet = l.RecvRing.popPacket();

  const Packet272& p = l.Packet;
  CommandRecord& r = l.RecvCommand;
  r.Cmd = p[packet::Cmd];
  r.B2 = p[packet::Arg5];
  r.Seat = p[packet::Seat] & 15;
  r.B4 = p[packet::Arg7];
  for (std::size_t i = 0; i < 4; ++i) {
    std::uint8_t hi = p[packet::ValueHigh(static_cast<int>(i))], lo = p[packet::ValueLow(static_cast<int>(i))];
    r.V[i] = r.Cmd == CmdScoreTable ? static_cast<std::int16_t>(static_cast<std::uint16_t>(hi << 8 | lo))
                                    : static_cast<std::int16_t>(lo);
  }

  if (r.Cmd == CmdPlayerNames) {
    c.table.SeatNames[FlagToIndex(r.Seat)] += SingleByteText(p, playerNames::Name, playerNames::NameLength);
    return;
  }
  if (r.Cmd == CmdChat) c.hooks.ChatPacketArrived(p);
}
