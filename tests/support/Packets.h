#pragma once
// Helpers for the tests of the link and the dispatcher: packets as the server writes them, and the send ring read back.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "state/Client.h"
#include "wire/Codec.h"

namespace linktest {

// An item plug-in that records what the client hands it.
struct RecordingPlugin : ItemPlugin {
  std::vector<Packet272> received;
  std::vector<std::pair<int, bool>> states;
  std::vector<int> keys;
  int exits = 0;
  void rec_state(int kind, bool on) override { states.push_back({kind, on}); }
  void Rec_MSG(const Packet272& p) override { received.push_back(p); }
  void ExitGame(int) override { ++exits; }
  void SetKeyDown(int key) override { keys.push_back(key); }
  std::int16_t CheckSendBuff() override { return static_cast<std::int16_t>(outputs.size()); }
  void GetSendBuff(PropOutput& out) override {
    if (outputs.empty()) return;
    out = outputs.front();
    outputs.erase(outputs.begin());
    ++taken;
    if (afterGet) afterGet();
  }
  std::int16_t GetScoreInfo(PropScoreInfo&) override {
    ++scorePolls;
    return scoreReady;
  }
  void InitShowNext(bool show) override { showNext.push_back(show); }
  void FixBuffPos() override { ++fixes; }

  std::vector<PropOutput> outputs;  // what GetSendBuff hands out, in order
  std::function<void()> afterGet;
  int taken = 0;
  std::int16_t scoreReady = 0;
  int scorePolls = 0;
  std::vector<bool> showNext;
  int fixes = 0;
};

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
  c.link.RecvRing.pushPacket(p);
}

// Takes every whole packet waiting in the send ring, without sending it.
inline std::vector<Packet272> DrainSendRing(Client& c) {
  std::vector<Packet272> out;
  while (c.link.SendRing.count() >= kPacketSize) out.push_back(c.link.SendRing.popPacket());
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

#include "wire/Connection.h"
#include "table/TableLayout.h"
#include "support/TestClient.h"

namespace linktest {

// A client at a table: its window, the hall's window and the far end of its socket.
struct Table {
  explicit Table(const std::string& hallTitle = "Pelmora") {
    c.main();
    LayoutTable(c);
    LayoutTablePanels(c);
    sock = &t.v.network.last();
    if (!hallTitle.empty()) hallWindow = t.v.hall.open(hallTitle);
    c.win.HallTitle = hallTitle;
    c.link.ServerHost = "10.1.2.3";
    c.link.ServerPort = 6000;
  }

  // A direct connection that is up, the login sent by the main tick.
  void connectDirect() {
    ConnectDirect(c);
    sock->accept();
    loop().runForMs(250);
  }
  // The login accepted: at the table, keep-alive on, reconnection allowed.
  void loggedIn(int seat = 1) {
    serverSends(ServerPacket(18, 0, {0, 4, 0, 1}));
    loop().runForMs(150);
    c.table.Players[0].SeatBit = static_cast<std::uint8_t>(seat);
  }
  void serverSends(const Packet272& p) { sock->deliver(AsBytes(p)); }
  void serverSends(const std::vector<Packet272>& ps) {
    std::string all;
    for (const Packet272& p : ps) all += AsBytes(p);
    sock->deliver(all);
  }
  // The packets the client sent since the last call.
  std::vector<Packet272> sentPackets() {
    std::string bytes = sock->takeSent();
    std::vector<Packet272> out;
    for (std::size_t at = 0; at + kPacketSize <= bytes.size(); at += kPacketSize) {
      Packet272 p{};
      std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + kPacketSize), p.begin());
      out.push_back(p);
    }
    return out;
  }
  std::vector<int> sentCommands() {
    std::vector<int> out;
    for (const Packet272& p : sentPackets()) out.push_back(p[3]);
    return out;
  }
  rt::VirtualLoop& loop() { return t.v.loop; }
  MainForm& main() { return c.main(); }

  TestClient t;
  Client& c = t.c;
  rt::VirtualSocket* sock = nullptr;
  rt::WindowHandle hallWindow = 0;
};

}  // namespace linktest
