#pragma once
// A table ready for a hand in the player view, with the steps a server and the player take
// (deal, draw, discard, prompt, confirm) as one-line calls, and the answers the client sent.
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "TileInvariant.h"
#include "support/TestClient.h"

namespace movestest {

// Pictures for ids 100..700, each a tiny GIF, so tests can read which picture an image shows.
rt::PictureStore pictureSet();

struct Answer {
  int cmd = 0;
  int b2 = 0, seat = 0, b4 = 0;
  std::array<int, 4> v{};
  std::array<std::uint8_t, 8> valueBytes{};  // packet bytes 8..15
};

struct Table {
  // The own seat has seat index `ownIndex`; sound is on and every seat has voice parts.
  explicit Table(int ownIndex = 0, float scale = 1.0f);

  TestClient t;
  Client& c;
  MainForm& m;
  TileLedger ledger;

  rt::VirtualLoop& loop() { return t.v.loop; }
  rt::VirtualSound& sound() { return t.v.sound; }
  PlayerRecord& seat(int p) { return c.table.Players[p]; }
  std::uint8_t bit(int p) const { return c.table.Players[p].SeatBit; }
  int pictureOf(int image) { return m.MJ_Image(image).picture().id(); }
  int stack(const rt::Control& ctl) const { return m.Pic1.stackIndex(&ctl); }
  // The voice file of relative seat p for a clip.
  std::string voice(int p, const std::string& clip) const;

  // A new hand: resets, table clearing, wall build, the dealer and the wall pointers.
  void startHand(int dealer, int wallFront);
  // The wild-tile reveal as the dispatcher makes it: indicator place, tiles, indicator face
  // and the tail set apart.
  void revealWild(int d0, int d1, std::int16_t wild, std::int16_t indicator);
  // Three deal rounds of four and the five single draws (each seat's 13th, the dealer's 14th);
  // the own tiles in the order they are dealt (13, or 14 for the dealer).
  void deal(const std::vector<std::int16_t>& own);
  void draw(int p, std::int16_t tile = "1p"_t);
  // The own tile click: the tile to the table centre, the gap closed, then the server's echo.
  void discardOwn(std::int16_t tile);
  void discardOther(int p, std::int16_t tile);
  // The server's prompt to the own seat (command 6) with the offered kong kinds.
  void prompt(std::int16_t kongMask = 0);
  // The claim button's preparation before a chooser runs.
  void pressClaim();
  void confirm(std::int16_t kind, int p, std::array<std::int16_t, 3> tiles);
  void reveal(int p, std::array<std::int16_t, 4> tiles);

  // Slot of the first own concealed tile with this code, -1 none.
  int ownSlotOf(std::int16_t tile);
  std::vector<std::int16_t> ownTiles();
  // The packets queued since the last call.
  std::vector<Answer> sent();
  // The invariant; see TileLedger::check.
  std::string invariant(int mustDiscard) { return ledger.check(c, mustDiscard); }
};

}  // namespace movestest
