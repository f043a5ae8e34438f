#pragma once
// A laid-out table whose commands are dispatched one by one, as the main tick does, and the
// packets a server writes for them.
#include <string>

#include "support/Packets.h"
#include "dispatch/Dispatcher.h"
#include "runtime/CodePage.h"
#include "table/TableLayout.h"
#include "table/TileModel.h"

namespace dispatchtest {

using linktest::ServerPacket;

// Writes a code-page text into the packet from `at`.
inline void PutText(Packet272& p, int at, const std::string& utf8) {
  std::string gbk = rt::CodePage::toAnsi(utf8);
  for (std::size_t i = 0; i < gbk.size() && at + static_cast<int>(i) < kPacketSize; ++i)
    p[static_cast<std::size_t>(at) + i] = static_cast<std::uint8_t>(gbk[i]);
}
inline void PutLe(Packet272& p, int at, unsigned long long v, int bytes) {
  for (int i = 0; i < bytes; ++i) p[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A profile packet: seat byte, account, nickname, face, sex, coins and the table options.
struct Profile {
  int seat = 15;
  std::string account, nick, face = "m1";
  int sex = 1;
  unsigned long long coins = 5000;
  int ready = 0, wealth = 0, dice = 0, noPlugin = 1;
  std::string title, level, dialect = "27", kind = "10";
  unsigned long long userId = 0;
  Packet272 packet() const {
    Packet272 p = ServerPacket(20, seat);
    PutText(p, 16, nick);
    PutText(p, 48, face);
    p[64] = static_cast<std::uint8_t>(sex);
    PutLe(p, 96, coins, 8);
    PutText(p, 112, level);
    PutText(p, 168, account);
    PutText(p, 184, title);
    p[208] = static_cast<std::uint8_t>(ready);
    PutText(p, 210, dialect);
    PutText(p, 218, kind);
    PutLe(p, 226, userId, 8);
    PutLe(p, 234, static_cast<unsigned>(wealth), 4);
    p[238] = static_cast<std::uint8_t>(dice);
    p[255] = static_cast<std::uint8_t>(noPlugin);
    return p;
  }
};

struct Desk {
  explicit Desk(float scale = 1.0f) : t(scale), c(t.c), m(c.main()) {
    LayoutTable(c);
    LayoutTablePanels(c);
  }
  // Decodes and dispatches one server packet.
  void send(const Packet272& p) {
    linktest::PutInRecvRing(c, p);
    DecodePacket(c);
    DispatchCommand(c, c.link.RecvCommand);
  }
  // Four players seated: the own account "alice" at seat bit `own`, then bob, carol, dave at
  // the following seat indexes (bob at relative seat 3, carol 2, dave 1), nicknames Alice, Bob,
  // Carol and Dave.
  void seated(int own = 1) {
    const char* accounts[] = {"alice", "bob", "carol", "dave"};
    const char* nicks[] = {"Alice", "Bob", "Carol", "Dave"};
    int ownIndex = FlagToIndex(static_cast<std::uint8_t>(own));
    for (int k = 0; k < 4; ++k) {
      int r = (ownIndex - (ownIndex + k) % 4) & 3;
      auto& pl = c.table.Players[static_cast<std::size_t>(r)];
      pl.SeatBit = IndexToFlag(static_cast<std::uint8_t>((ownIndex + k) % 4));
      pl.Account = accounts[k];
      c.table.PlayerInfos[static_cast<std::size_t>(r)].Nickname = nicks[k];
      c.table.PlayerInfos[static_cast<std::size_t>(r)].Account = accounts[k];
      m.Nid(r).Caption = std::string("[] ") + nicks[k];
    }
  }
  // Thirteen concealed tiles in every hand (slots 4 to 16, images 13 per seat from 0), the
  // own tiles 1 to 9 of characters and four honours, the others' all 5m.
  void dealt() {
    for (std::size_t r = 0; r < 4; ++r) {
      PlayerRecord& pl = c.table.Players[r];
      pl.HandStart = 4;
      pl.HandCount = 13;
      pl.MeldEnd = r == 0 ? 3 : 4;
      for (int i = 0; i < 13; ++i) {
        HandSlot& s = pl.Slots[static_cast<std::size_t>(4 + i)];
        s.State = slot::InHand;
        s.Tile = static_cast<std::int16_t>(r == 0 ? (i < 9 ? "1m"_t + i : "E"_t + i - 9) : "5m"_t);
        s.Image = static_cast<std::int16_t>(13 * r + static_cast<std::size_t>(i));
        m.MJ_Image(s.Image).Visible = true;
      }
    }
  }
  std::string ticker(int line) {
    const rt::ListBox& l = m.Sysmsg(line);
    return l.ListCount() > 0 ? l.List(0) : std::string();
  }
  std::vector<std::string> chatLog() { return c.Talk().Text1.items(); }

  TestClient t;
  Client& c;
  MainForm& m;
};

}  // namespace dispatchtest
