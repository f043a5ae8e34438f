#pragma once
// A laid-out table with the own seat holding a hand of standing tiles, and the commands the
// client queued read back from the send ring. Shared by the window and settlement tests.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "state/Client.h"
#include "wire/Codec.h"
#include "runtime/Vb.h"
#include "support/TestClient.h"
#include "table/HandResets.h"
#include "table/TableClear.h"
#include "table/TableLayout.h"

namespace inputtest {

struct Sent {
  int cmd, seat;
  std::int16_t v0, v1, v2, v3;
  std::string text = {};  // the chat body
  bool operator==(const Sent&) const = default;
};

// Every whole packet queued in the send ring, taken out.
inline std::vector<Sent> TakeSent(Client& c) {
  std::vector<Sent> out;
  LinkState& l = c.link;
  while (l.SendRing.count() >= kPacketSize) {
    Packet272 p = l.SendRing.popPacket();
    auto word = [&](int at) { return static_cast<std::int16_t>((p[static_cast<std::size_t>(at)] << 8) | p[static_cast<std::size_t>(at + 1)]); };
    out.push_back({word(2), p[6], word(8), word(10), word(12), word(14), DecodeChatBody(p)});
  }
  return out;
}

struct Table {
  explicit Table(float scale = 1.0f) : t(scale), c(t.c), m(t.c.main()) {
    LayoutTable(c);
    LayoutTablePanels(c);
    ResetTableGeometry(c);
    ClearTable(c);
    ResetPlayersOnStart(c);
    c.table.Players[0].SeatBit = 2;
    c.table.AtTable = -1;
    c.win.ButtonLatch[2] = -1;
    c.win.TurnSeconds = 15;
    c.table.WildTile = "Wd"_t;
    c.table.IndicatorTile = "Gd"_t;
  }

  TestClient t;
  Client& c;
  MainForm& m;

  PlayerRecord& own() { return c.table.Players[0]; }
  std::int16_t standingW() const { return static_cast<std::int16_t>(rt::roundHalfEven(48.0 * t.c.win.ScaleX)); }
  std::int16_t standingH() const { return static_cast<std::int16_t>(rt::roundHalfEven(78.0 * t.c.win.ScaleY)); }

  // The own hand from slot HandStart on, standing in its row; image i + 40 shows slot i.
  void hand(std::initializer_list<std::int16_t> tiles) {
    PlayerRecord& p = own();
    c.table.SideTileWidth[0] = standingW();
    c.table.SideTileHeight[0] = standingH();
    int i = p.HandStart;
    for (std::int16_t tile : tiles) {
      HandSlot& s = p.Slots[static_cast<std::size_t>(i)];
      s = {slot::InHand, tile, static_cast<std::int16_t>(40 + i)};
      rt::Image& img = m.MJ_Image(s.Image);
      img.Move(p.HandX + standingW() * i, p.HandY, standingW(), standingH());
      img.Visible = true;
      img.ZOrder(0);
      ++i;
    }
    p.HandCount = static_cast<std::int16_t>(tiles.size());
  }
  // The own hand's tiles in slot order.
  std::vector<std::int16_t> handTiles() {
    std::vector<std::int16_t> out;
    for (int i = own().HandStart; i < own().HandStart + own().HandCount; ++i) out.push_back(own().Slots[static_cast<std::size_t>(i)].Tile);
    return out;
  }
  rt::Image& slotImage(int slot) { return m.MJ_Image(own().Slots[static_cast<std::size_t>(slot)].Image); }

  // The own prompt as the server's command 6 leaves it: the offered buttons shown and enabled.
  void prompt(std::initializer_list<int> buttons) {
    c.win.ClaimState = 0;
    c.table.ClaimAnswered = 0;
    c.table.ClaimOffered = {};
    for (int b : buttons) {
      c.table.ClaimOffered[static_cast<std::size_t>(b)] = 2;
      m.Operation(b).Enabled = true;
      m.Operation(b).Visible = true;
      m.Operation(b).ZOrder(0);
    }
    if ((own().HandCount - 2) % 3 == 0) c.table.MustDiscard = -1;
    c.win.CountdownSeconds = 9;
    c.win.TurnCountdownOn = -1;
    m.Time_Img.Visible = m.Number.Visible = true;
  }
  std::vector<Sent> sent() { return TakeSent(c); }
};

}  // namespace inputtest
