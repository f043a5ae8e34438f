// The table restore after a reconnection (or when an onlooker joins a hand under way): the
// header (41) clears the table and records the dealer, the dice, the special and indicator
// tiles; four seat packets (40) lay out each seat's tiles, taking wall images one after the
// other; the fourth shows the rest of the wall and the face-down discard rows.
#include <algorithm>
#include <vector>

#include "state/Client.h"
#include "dispatch/CommandHandlers.h"
#include "dispatch/DispatchCommon.h"
#include "dispatch/DispatchProfiles.h"
#include "wire/PacketFields.h"
#include "window/Reconnection.h"
#include "moves/DiscardRows.h"
#include "moves/MoveHelpers.h"
#include "runtime/CodePage.h"
#include "runtime/Errors.h"
#include "table/HandSort.h"
#include "table/PictureTables.h"
#include "table/SeatPlaces.h"
#include "table/TileModel.h"
#include "table/WallBuild.h"

namespace {

// CmdTableRestore: a seat's tiles, 24 entries of two bytes: the kind in the high nibble of the
// first byte (1 concealed, 2 exposed, any other none), the tile code in the second.
namespace restore {
constexpr int Tiles = 16;
constexpr int TileEntries = 24;
constexpr int Concealed = 1, Exposed = 2;
}  // namespace restore

// The next wall image of the restore; RestoreTaken grows once the caller has placed it.
std::int16_t nextImage(const Client& c) { return WallPlace(c.table.WallFront + c.table.RestoreTaken); }

rt::Image& tile(Client& c, int image) { return c.main().MJ_Image(image); }

// Places one image at a size and shows picture `pic` on it.
rt::Image& place(Client& c, std::int16_t image, int pic, double left, double top, int r) {
  rt::Image& img = tile(c, image);
  ShowTile(c, image, static_cast<std::int16_t>(pic));
  img.Move(left, top, c.table.SideTileWidth[static_cast<std::size_t>(r)], c.table.SideTileHeight[static_cast<std::size_t>(r)]);
  img.Visible = true;
  return img;
}

// A Red dragon (or the special tile) put aside above the hand; false when its column is full.
bool putAside(Client& c, int r, bool red) {
  PlayerRecord& pl = c.table.Players[static_cast<std::size_t>(r)];
  std::int16_t& count = red ? pl.RedAsideCount : pl.SpecialAsideCount;
  if (count < 0 || count >= 4) return false;
  int n = count;
  double W = c.table.SideTileWidth[static_cast<std::size_t>(r)], H = c.table.SideTileHeight[static_cast<std::size_t>(r)];
  std::int16_t image = nextImage(c);
  double x = pl.HandX, y = pl.HandY - 18.0 * n;
  if (red) {
    rt::Image& img = place(c, image, r * 36 + 4, r == 3 ? x - 10 : x, y, r);
    img.ZOrder(r == 1 && n == 0 ? 1 : 0);
  } else {
    std::int16_t special = c.table.DealState;
    int p = PictureIndexOf(0, special);
    static constexpr double kLeft[4] = {0, -5, 0, -15};
    double left = r == 0 ? x + W - 2 : r == 2 ? x - W : x + kLeft[r];
    double top = r == 1 ? pl.HandY + H - 18.0 * n - 17 : r == 3 ? pl.HandY - H - 18.0 * n + 17 : y;
    rt::Image& img = place(c, image, r * 36 + p, left, top, r);
    img.ZOrder(r == 1 ? 1 : 0);
  }
  c.table.PutAsideImages[static_cast<std::size_t>(r)][static_cast<std::size_t>((red ? 0 : 4) + n)] = image;
  count += 1;
  c.table.RestoreTaken += 1;
  return true;
}

void putAsideScan(Client& c, int r, std::vector<std::int16_t>& exposed) {
  std::int16_t special = c.table.DealState;
  for (std::size_t i = 0; i < exposed.size();) {
    bool red = exposed[i] == tiles::RedDragon;
    bool isSpecial = !red && exposed[i] == special && IsTileCode(special);
    if ((red || isSpecial) && putAside(c, r, red)) {
      exposed.erase(exposed.begin() + static_cast<long>(i));
      continue;
    }
    ++i;
  }
}

// Three equal tiles in a row of the meld slots `first` to `last` are marked as a pong (the
// three slots of a kong as well).
void markPongs(PlayerRecord& pl, int first, int last) {
  for (int k = first; k + 2 <= last; ++k) {
    std::int16_t t = pl.Slots[static_cast<std::size_t>(k)].Tile;
    if (pl.Slots[static_cast<std::size_t>(k + 1)].Tile != t || pl.Slots[static_cast<std::size_t>(k + 2)].Tile != t) continue;
    for (int j = 0; j < 3; ++j) pl.Slots[static_cast<std::size_t>(k + j)].State = slot::Pong;
  }
}

// The exposed tiles (sorted) lie as a played hand's melds do: a meld in three slots from the
// first meld slot on (slot 1 of the bottom row, slot 2 of the others), where a played meld
// lies on the table, and the fourth tile of a kong over the kong's middle tile, in no slot. The
// hand then starts where a played hand with those melds starts: a slot further on for every
// meld slot taken. Tiles that would push the hand start past the last slot are not shown.
void layExposed(Client& c, int r, const std::vector<std::int16_t>& exposed) {
  PlayerRecord& pl = c.table.Players[static_cast<std::size_t>(r)];
  int first = pl.MeldEnd - 2;
  for (std::size_t i = 0; i < exposed.size(); ++i) {
    std::int16_t t = exposed[i];
    bool fourth = i > 2 && t == exposed[i - 3];
    int k = pl.MeldEnd - 2;
    if (!fourth && (k < 0 || pl.HandStart < 0 || pl.HandStart >= kSlots - 1)) return;
    std::int16_t image = nextImage(c);
    int pic = IsTileCode(t) ? PictureIndexOf(r, t) : LyingBack(r);
    if (fourth) {
      const rt::Image& below = tile(c, WallPlace(image - 2));
      place(c, image, pic, below.Left, below.Top - 17, r).ZOrder(0);
    } else {
      pl.Slots[static_cast<std::size_t>(k)].Image = image;
      pl.Slots[static_cast<std::size_t>(k)].Tile = t;
      TablePlace at = MeldTilePlace(c, r, k);
      rt::Image& img = place(c, image, pic, at.left, at.top, r);
      if (r == 0 || r == 1) img.ZOrder(0);
      if (r == 3) img.ZOrder(1);
      pl.MeldEnd += 1;
      pl.HandStart += 1;
    }
    c.table.RestoreTaken += 1;
  }
  markPongs(pl, first, pl.MeldEnd - 3);
}

void layConcealed(Client& c, int r, const std::vector<std::int16_t>& concealed) {
  PlayerRecord& pl = c.table.Players[static_cast<std::size_t>(r)];
  for (std::int16_t t : concealed) {
    SetSideSizes(c, kStandingTileWidths, kStandingTileHeights);
    int s = pl.HandStart + pl.HandCount;
    if (s < 0 || s >= kSlots) return;
    pl.HandCount += 1;
    std::int16_t image = nextImage(c);
    pl.Slots[static_cast<std::size_t>(s)].Image = image;
    pl.Slots[static_cast<std::size_t>(s)].Tile = t;
    TablePlace at = StandingTilePlace(c, r, s);
    rt::Image& img = place(c, image, StandingBack(r), at.left, at.top, r);
    if (r == 1) img.ZOrder(0);
    if (r == 3) img.ZOrder(1);
    c.table.RestoreTaken += 1;
  }
}

void zOrderRepair(Client& c, int r) {
  if (r != 1 && r != 3) return;
  PlayerRecord& pl = c.table.Players[static_cast<std::size_t>(r)];
  auto& aside = c.table.PutAsideImages[static_cast<std::size_t>(r)];
  auto order = [&](int image, int z) { tile(c, WallPlace(image)).ZOrder(z); };
  for (int s = pl.HandStart; s < pl.HandStart + pl.HandCount && s < kSlots; ++s) {
    if (s < 0) continue;
    HandSlot& slot = pl.Slots[static_cast<std::size_t>(s)];
    if (slot.Image < 0) slot.Image = r == 1 ? 0 : 1;
    order(slot.Image, r == 1 ? 0 : 1);
  }
  int red = std::clamp<int>(pl.RedAsideCount, 0, 4), special = std::clamp<int>(pl.SpecialAsideCount, 0, 4);
  if (r == 1) {
    if (pl.Slots[1].Image >= 0) order(pl.Slots[1].Image, 1);
    for (int k = 1; k < special; ++k) order(aside[static_cast<std::size_t>(4 + k)], 0);
    if (pl.Slots[0].Image >= 0) {
      for (int k = 0; k < red; ++k) order(aside[static_cast<std::size_t>(k)], 1);
      for (int k = special; k < red; ++k) order(aside[static_cast<std::size_t>(k)], 0);
    }
    return;
  }
  for (int k = 0; k < special; ++k) order(aside[static_cast<std::size_t>(4 + k)], 0);
  for (int k = 0; k < red; ++k) order(aside[static_cast<std::size_t>(k)], 0);
}

// True for an image the restore has already laid into a hand, a meld or a put-aside column.
// The rest of the wall can run round past image 135 up to the first images the restore took
// (an onlooker's wall back sits two places before its front); those stay where they were laid.
bool takenByRestore(const Client& c, int image) { return WallPlace(image - c.table.WallFront) < c.table.RestoreTaken; }

void showWallImage(Client& c, int image) {
  std::int16_t i = WallPlace(image);
  if (takenByRestore(c, i)) return;
  tile(c, i).Visible = true;
  ShowTile(c, i, static_cast<std::int16_t>(LyingBack(i / 34)));
}

// The header closed the button bar while the table was rebuilt; once it stands, the bar is as
// in a hand that was never interrupted: send and chat open, Start latched until the hand's
// report (the latch also lets the own tiles be picked). The own hand is sorted face up.
void resumeHand(Client& c) {
  MainForm& m = c.main();
  c.win.ButtonLatch[0] = c.win.ButtonLatch[1] = 0;
  c.win.ButtonLatch[2] = -1;
  c.win.ShowStartPicture = 0;
  static constexpr int kEntry[3] = {0, 2, 6};
  for (int i = 0; i <= 2; ++i) {
    m.AnNiu(i).Enabled = true;
    SetPictureId(c, m.AnNiu(i), PictureId(c.table.pics.ButtonPictureIds[static_cast<std::size_t>(kEntry[i])]));
  }
  c.table.HandInProgress = -1;
  PlayerRecord& own = c.table.Players[0];
  if (!IsSet(c.win.OnlookerMode) && own.HandCount > 0) SortHand(c, 0, own.HandCount);
}

void completeRestore(Client& c) {
  TableState& t = c.table;
  MainForm& m = c.main();
  c.table.NamesReceived = 0;
  c.table.RestoreOpen = 0;
  std::int16_t indicator = t.IndicatorTile.value_or(0);
  SetPictureId(c, m.HXP_Image, TilePicture(c, 4, indicator));
  m.HXP_Image.Visible = true;
  SetPictureId(c, m.HX_Image, TilePicture(c, 4, t.WildTile));
  m.HX_Image.Visible = true;
  int back = c.table.RestoreMinBack, front = c.table.RestoreMaxTaken;
  bool odd = back % 2 != 0;
  t.WallBack = WallPlace(t.WallBack + back + (odd ? 1 : 3));
  int f = WallPlace(t.WallFront + front);
  if (f <= t.WallBack) {
    for (int i = f; i <= t.WallBack; ++i) showWallImage(c, i);
  } else {
    for (int i = f; i <= 135; ++i) showWallImage(c, i);
    for (int i = 0; i <= t.WallBack; ++i) showWallImage(c, i);
  }
  if (odd)
    showWallImage(c, t.WallBack + 1);
  else if (!takenByRestore(c, t.WallBack - 1))
    tile(c, WallPlace(t.WallBack - 1)).Visible = false;
  c.table.RestoreTaken += 1;
  RestoreDiscardRows(c);
  c.table.RestoreDone = -1;
  t.WallFront = WallPlace(t.WallFront + front);
  resumeHand(c);
  RestoreStands(c);
}

}  // namespace

void OnTableRestoreHeader(Client& c, CommandRecord& rec) {
  MainForm& m = c.main();
  for (int i = 0; i <= 2; ++i) c.win.ButtonLatch[static_cast<std::size_t>(i)] = -1;
  ResetTableForNextHand(c);
  c.table.RestoreOpen = -1;
  c.win.FirstHandReady = -1;
  rec.Seat &= 15;
  for (int i = 0; i <= 2; ++i) {
    m.AnNiu(i).Enabled = false;
    SetPictureId(c, m.AnNiu(i), PictureId(c.table.pics.ButtonPictureIds[static_cast<std::size_t>(2 * i + 1)]));
  }
  m.Zhuang.Caption = rt::utf8Sub("南西北东南西北", FlagToIndex(rec.Seat), 1);
  // The table cleared above hid the compass with the dealer's marks; a restored table shows
  // all three, as a played one does.
  m.ZhiNan.Visible = true;
  m.Host.Visible = true;
  m.Zhuang.Visible = true;
  m.Zhuang.ZOrder(0);
  c.table.DealerSeatBit = rec.Seat;
  c.table.DealState = rec.V[2];
  c.table.IndicatorTile = rec.V[3];
  c.table.Dice[0] = rec.V[0];
  c.table.Dice[1] = rec.V[1];
}

void OnTableRestore(Client& c, CommandRecord& rec) {
  LinkState& l = c.link;
  const Packet272& p = l.Packet;
  // A seat record belongs to the restore that its header opened; outside one it would lay
  // tiles from wall places the hand's own draws take next: it changes nothing.
  if (!IsSet(c.table.RestoreOpen)) return;
  int r = RelativeSeat(c, rec.Seat & 15);
  // A seat's record lays its tiles into the seat the header emptied; a record for a seat that
  // already holds concealed tiles (a second one, or one without its header) is refused whole.
  if (c.table.Players[static_cast<std::size_t>(r)].HandCount != 0)
    throw rt::RuntimeFault("table restore: the seat already holds its tiles");
  rec.Seat = static_cast<std::uint8_t>(r);
  if (r == 0) c.table.PlayerInfos[0].ShowHand = 0;
  c.table.RestoreFaceDown[static_cast<std::size_t>(r)] = rec.B4;
  c.table.NamesReceived += 1;
  if (c.table.NamesReceived == 1) {
    c.table.RestoreMaxTaken = rec.V[1];
    c.table.RestoreMinBack = rec.V[3];
    c.table.RestoreTaken = 0;
  }
  c.table.RestoreMaxTaken = std::max(c.table.RestoreMaxTaken, rec.V[1]);
  c.table.RestoreMinBack = std::min(c.table.RestoreMinBack, rec.V[3]);

  std::vector<std::int16_t> exposed, concealed;
  for (int k = 0; k < restore::TileEntries; ++k) {
    int kind = At(p, restore::Tiles + 2 * k) >> 4;
    std::int16_t t = At(p, restore::Tiles + 2 * k + 1);
    if (kind == restore::Exposed) exposed.push_back(t);
    if (kind == restore::Concealed && concealed.size() < 14) concealed.push_back(t);
  }
  SetSideSizes(c, kMeldTileWidths, kRestoredMeldTileHeights);
  putAsideScan(c, r, exposed);
  if (!exposed.empty()) SortTiles(exposed, static_cast<std::uint8_t>(exposed.size()));
  layExposed(c, r, exposed);
  layConcealed(c, r, concealed);
  zOrderRepair(c, r);
  if (c.table.NamesReceived == 4) completeRestore(c);
}
