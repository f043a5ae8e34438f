/*
 * Builds a client with its pictures, seats and sounds set, then plays a hand on it step by step
 * for the tests. The constructor comes first, startHand sets the dealer and the wall pointers, and
 * deal then reads that dealer back to decide who draws last. The later steps mix two kinds of
 * work: some fields are written straight into the table state, and the rest goes through the
 * game's own functions such as DealTiles, ShowDiscard and ApplyAction. What the client answers
 * collects in its send ring until sent() drains it.
 */
#include "MovesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "wire/Codec.h"
#include "moves/ConfirmedClaims.h"
#include "moves/DealDraw.h"
#include "moves/DiscardDisplay.h"
#include "moves/HandReveal.h"
#include "moves/MoveHelpers.h"
#include "table/HandResets.h"
#include "table/HandSort.h"
#include "table/PictureTables.h"
#include "table/TableClear.h"
#include "table/TableLayout.h"
#include "table/TileModel.h"
#include "table/WallBuild.h"
#include "table/WallIndicator.h"

namespace movestest {

namespace {

// Just the signature and the size, low byte first: 10 by 10 ends in the bytes 10, 0, 10, 0. Sizes
// above 65535 would lose their upper bits.
std::array<unsigned char, 10> gif(int width, int height) {
  return {'G', 'I', 'F', '8', '9', 'a', static_cast<unsigned char>(width & 255), static_cast<unsigned char>(width >> 8),
          static_cast<unsigned char>(height & 255), static_cast<unsigned char>(height >> 8)};
}

}  // namespace

rt::PictureStore pictureSet() {
  // The set below holds raw pointers into these arrays, so they are static and stay valid after
  // the function returns. The vector is filled once and not resized later, which would move the
  // bytes.
  static const std::vector<std::array<unsigned char, 10>> bytes = [] {
    std::vector<std::array<unsigned char, 10>> b;
    for (int id = 100; id <= 700; ++id) b.push_back(gif(10, 10));
    return b;
  }();
  std::vector<rt::EmbeddedPicture> set;
  for (int id = 100; id <= 700; ++id) {
    const auto& b = bytes[static_cast<std::size_t>(id - 100)];
    set.push_back({id, "", b.data(), b.data() + b.size()});
  }
  return rt::PictureStore(set);
}

// The comma expression puts the picture store in place before main() is called. It relies on t, c
// and m being declared in this order in the header.
Table::Table(int ownIndex, float scale) : t(scale), c(t.c), m((t.v.pictures = pictureSet(), t.c.main())) {
  LayoutTable(c);
  LayoutTablePanels(c);
  for (int p = 0; p < 4; ++p) {
    // Seat indexes fall as the relative seat rises: with ownIndex 1, relative seats 0 to 3 get
    // indexes 1, 0, 3, 2. The & 3 wraps the negative differences.
    c.table.Players[p].SeatBit = IndexToFlag(static_cast<std::uint8_t>((ownIndex - p) & 3));
    PlayerInfoRecord& info = c.table.PlayerInfos[p];
    info.VoiceDialect = "p";
    info.VoiceKind = "k";
    // Sex and VoiceByte together differ for each seat, so a voice path tells which seat spoke.
    info.Sex = static_cast<std::uint8_t>(p % 2);
    info.VoiceByte = static_cast<std::uint8_t>(p + 1);
  }
  t.v.sound.open();
  c.win.SoundOn = -1;
  c.win.VoiceFolder = "/v/";
  static const char* const names[] = {"", "majiang.wav", "dapai.wav", "qupai.wav", "xipai.wav", "zhise.wav", "tishi.wav"};
  for (int i = 1; i <= 6; ++i) c.win.SoundPaths[i] = std::string("/m/") + names[i];
}

// The "p" and "k" are the dialect and kind the constructor sets, written out here, so both places
// must change together. Seat 1 with clip "x" gives "/v/vpk12x".
std::string Table::voice(int p, const std::string& clip) const {
  const PlayerInfoRecord& info = c.table.PlayerInfos[p];
  return "/v/vpk" + std::to_string(info.Sex) + std::to_string(info.VoiceByte) + clip;
}

void Table::startHand(int dealer, int wallFront) {
  ResetTableGeometry(c);
  ClearTable(c);
  ResetPlayers(c);
  ClearTable(c);
  BuildWall(c);
  seat(dealer).IsDealer = -1;
  c.table.SpecialKongWindow = dealer == 0 ? 2 : 1;
  c.table.WallFront = static_cast<std::int16_t>(wallFront);
  // Two places behind the front, round the ring of 136: a front of 20 gives 18, a front of 0 gives
  // 134.
  c.table.WallBack = static_cast<std::int16_t>((wallFront + 134) % 136);
  c.table.IndicatorPos = -2;  // no reveal yet
  // The ledger starts once the wall and its pointers stand. The sent() after it throws away
  // packets queued so far, so a test reads just the answers of this hand.
  ledger.start(c);
  sent();
}

void Table::revealWild(int d0, int d1, std::int16_t wild, std::int16_t indicator) {
  TableState& tb = c.table;
  // The added 138 is 2 plus a full ring, which keeps the sum positive. A back of 38 with dice 3
  // and 4 gives 38 - 14 + 138 = 162, so place 26.
  tb.IndicatorPos = static_cast<std::int16_t>((tb.WallBack - (d0 + d1) * 2 + 138) % 136);
  tb.WildTile = wild;
  tb.IndicatorTile = indicator;
  ShowIndicator(c, tb.IndicatorPos);
  tb.WallTailPos = static_cast<std::int16_t>((tb.IndicatorPos + 135) % 136);
  int back = tb.WallBack;
  auto run = static_cast<std::int16_t>(2 * (d0 + d1));
  if (tb.IndicatorPos / 34 == back / 34) {
    ShiftWallTiles(c, static_cast<std::int16_t>(back / 34), run, static_cast<std::int16_t>(back + 1));
  } else {
    // The run crosses a corner, so it is shifted in two parts. With back 38 and indicator 26 the
    // run is 14: n is 39 % 34 + 1 = 6 for places 39 down to 34, and the other 8 start at 33 on the
    // next side.
    auto n = static_cast<std::int16_t>((back + 1) % 34 + 1);
    ShiftWallTiles(c, static_cast<std::int16_t>(back / 34), n, static_cast<std::int16_t>(back + 1));
    ShiftWallTiles(c, static_cast<std::int16_t>(tb.IndicatorPos / 34), static_cast<std::int16_t>(run - n),
                   static_cast<std::int16_t>(34 * (tb.IndicatorPos / 34 + 1) - 1));
  }
}

// Needs startHand first, and 13 own tiles, or 14 when the own seat deals; the indexing is
// unchecked, so a shorter list reads past its end.
void Table::deal(const std::vector<std::int16_t>& own) {
  c.table.CentreTakenByKong = 0;
  int ownIndex = FlagToIndex(bit(0));
  for (int r = 0; r < 3; ++r) {
    for (int j = 0; j < 4; ++j) {
      std::array<std::int16_t, 4> v{};
      for (int n = 0; n < 4; ++n) v[n] = own[4 * r + n];
      auto seatBit = IndexToFlag(static_cast<std::uint8_t>((ownIndex + j) % 4));
      DealTiles(c, seatBit, 4, v);
    }
  }
  int dealer = 0;
  for (int p = 0; p < 4; ++p)
    if (seat(p).IsDealer != 0) dealer = p;
  // Single draws from the dealer on in turn order (relative seats 0, 3, 2, 1 from the own).
  for (int n = 0; n < 4; ++n) {
    // With dealer 1 the order is 1, 0, 3, 2; adding 4 keeps the remainder from going negative.
    int p = (dealer - n + 4) % 4;
    draw(p, p == 0 ? own[12] : "1p"_t);
  }
  draw(dealer, dealer == 0 ? own[13] : "1p"_t);
}

void Table::draw(int p, std::int16_t tile) {
  // A single draw carries its tile in the last of the four values.
  std::array<std::int16_t, 4> v{0, 0, 0, tile};
  // Element 0 counts the entries and is raised before it is used as index: a count of 2 stores the
  // tile in element 3. The limit of 4 keeps the write within elements 1 to 4.
  if (p == 0 && c.table.SpecialKongDeclared == 1 && c.table.SpecialKongWindow != 0 && c.table.SpecialKongDraws[0] < 4)
    c.table.SpecialKongDraws[++c.table.SpecialKongDraws[0]] = static_cast<std::uint8_t>(tile);
  DealTiles(c, bit(p), 1, v);
}

void Table::discardOwn(std::int16_t tile) {
  TableState& tb = c.table;
  PlayerRecord& r = seat(0);
  int k = ownSlotOf(tile);
  // A failed ASSERT leaves just this function, so the calling test runs on with nothing discarded.
  ASSERT_GE(k, 0) << "no own tile " << tile;
  tb.SideTileWidth[0] = ScaledX(c, 36);
  tb.SideTileHeight[0] = ScaledY(c, 50);
  std::int16_t image = r.Slots[k].Image;
  rt::Image& img = m.MJ_Image(image);
  double left = (m.tableWidth() - img.Width) / 2, top = (m.tableHeight() - img.Height) / 2;
  img.Move(left, top, tb.SideTileWidth[0], tb.SideTileHeight[0]);
  ShowTile(c, image, static_cast<std::int16_t>(PictureIndexOf(0, tile)));
  img.ZOrder(1);
  tb.LastDiscardImage = image;
  tb.LastDiscardSeat = 0;
  // Places follow the slot number, not the position within the hand, so a tile that moves down one
  // slot also moves one width to the left.
  double w = ScaledX(c, 48);
  for (int i = k; i < r.HandStart + r.HandCount - 1; ++i) {
    r.Slots[i] = r.Slots[i + 1];
    m.MJ_Image(r.Slots[i].Image).Move(r.HandX + w * i, r.HandY);
  }
  // The sort gets the count without the discarded tile, because the last slot still holds a copy
  // of its left neighbour after the shift. HandCount drops only afterwards.
  SortHand(c, 0, static_cast<std::int16_t>(r.HandCount - 1));
  --r.HandCount;
  tb.SpecialKongDeclared = 0;
  if (c.table.SpecialKongWindow > 0) --c.table.SpecialKongWindow;
  ShowDiscard(c, bit(0), tile);
}

void Table::discardOther(int p, std::int16_t tile) { ShowDiscard(c, bit(p), tile); }

void Table::prompt(std::int16_t kongMask) {
  c.table.ClaimAnswered = 0;
  c.win.ClaimState = 0;
  c.table.OfferedKongMask = kongMask;
}

void Table::pressClaim() {
  c.win.ClaimState = 2;
  // Back to the standing tile size; discardOwn leaves the smaller 36 by 50 here.
  c.table.SideTileWidth[0] = ScaledX(c, 48);
  c.table.SideTileHeight[0] = ScaledY(c, 78);
}

void Table::confirm(std::int16_t kind, int p, std::array<std::int16_t, 3> tiles) {
  ApplyAction(c, kind, bit(p), tiles);
}

void Table::reveal(int p, std::array<std::int16_t, 4> tiles) { RevealHands(c, bit(p), tiles); }

int Table::ownSlotOf(std::int16_t tile) {
  const PlayerRecord& r = seat(0);
  for (int i = r.HandStart; i < r.HandStart + r.HandCount; ++i)
    if (r.Slots[i].Tile == tile) return i;
  return -1;
}

std::vector<std::int16_t> Table::ownTiles() {
  std::vector<std::int16_t> out;
  const PlayerRecord& r = seat(0);
  for (int i = r.HandStart; i < r.HandStart + r.HandCount; ++i) out.push_back(r.Slots[i].Tile);
  return out;
}

std::vector<Answer> Table::sent() {
  std::vector<Answer> out;
  LinkState& l = c.link;
  // Taking packets out empties the ring, so a second call in a row returns nothing. Fewer bytes
  // than a whole packet stay queued.
  while (l.SendRing.count() >= kPacketSize) {
    Packet272 p = l.SendRing.popPacket();
    Answer a;
    a.cmd = p[2] * 256 + p[3];
    a.b2 = p[5];
    a.seat = p[6];
    a.b4 = p[7];
    // The same eight bytes are read twice, here as four values with the high byte first and below
    // as single bytes: 1 and 4 make 260.
    for (int i = 0; i < 4; ++i) a.v[i] = p[8 + 2 * i] * 256 + p[9 + 2 * i];
    for (int i = 0; i < 8; ++i) a.valueBytes[i] = p[8 + i];
    out.push_back(a);
  }
  return out;
}

}  // namespace movestest
