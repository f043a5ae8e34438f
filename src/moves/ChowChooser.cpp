#include <array>

#include "state/Client.h"
#include "moves/ClaimSenders.h"
#include "moves/Choosers.h"
#include "moves/MoveHelpers.h"
#include "table/HandSort.h"
#include "table/CountdownClock.h"
#include "table/PictureTables.h"
#include "table/TileModel.h"

namespace {

int suitOf(std::int16_t t) { return (t / 16) & 15; }

// The hand slot used for rank r of the discard's suit: the last of that rank among the tiles
// in display order, else the last of the tiles the sort put in front (indicator and wild
// tiles), -1 when the hand has none.
struct RunOfSuit {
  std::array<int, 10> count{};
  std::array<int, 10> slot{};
  std::array<int, 10> frontSlot{};
  int tiles = 0;

  int slotOf(int r) const { return slot[r] >= 0 ? slot[r] : frontSlot[r]; }
};

RunOfSuit FindRun(const Client& c, int suit) {
  const PlayerRecord& r = c.table.Players[0];
  RunOfSuit run;
  run.slot.fill(-1);
  run.frontSlot.fill(-1);
  int front = r.HandStart + r.IndicatorCount + r.WildCount;
  for (int i = r.HandStart; i < r.HandStart + r.HandCount; ++i) {
    std::int16_t t = SlotAt(r, i).Tile;
    int rank = t & 15;
    if (suitOf(t) != suit || rank < 1 || rank > 9) continue;
    ++run.count[rank];
    ++run.tiles;
    (i < front ? run.frontSlot : run.slot)[rank] = i;
  }
  return run;
}

// Appends a pair, lower slot first (the meld close-up takes the first below the second).
void AddPair(Client& c, int& n, int a, int b) {
  if (a > b) std::swap(a, b);
  c.table.ChowChoices[n] = static_cast<std::int16_t>(a);
  c.table.ChowChoices[n + 1] = static_cast<std::int16_t>(b);
  n += 2;
}

void ShowChoicePictures(Client& c, int n) {
  MainForm& m = c.main();
  for (int i = 1; i <= 6; ++i) {
    m.Operation(i).Visible = false;
    m.Operation(i).Enabled = false;
  }
  const PlayerRecord& r = c.table.Players[0];
  for (int i = 0; i < n; ++i) {
    rt::Image& pic = m.Chi(i);
    std::int16_t tile = SlotAt(r, c.table.ChowChoices[i]).Tile;
    LoadGifPicture(c, PictureId(c.table.pics.TilePictureIds[PictureIndexOf(4, tile)]), "GIF", pic);
    pic.Height = 0.8 * c.table.SideTileHeight[0];
    pic.Width = 0.8 * c.table.SideTileWidth[0];
    pic.Top = m.Operation(0).Top - 0.8 * pic.Height * (i / 2);
    pic.Left = m.Operation(1).Left + pic.Width * (i % 2);
    pic.Visible = true;
    pic.ZOrder(0);
    pic.Enabled = true;
  }
  StartChoiceCountdown(c);
}

}  // namespace

void StartChoiceCountdown(Client& c) {
  c.win.CountdownSeconds = static_cast<std::int16_t>(c.win.TurnSeconds / 2);
  c.win.TurnCountdownOn = -1;
  c.win.TurnCountdownTicks = 0;
  ShowCountdownClock(c, c.win.CountdownSeconds);
}

void ChooseChow(Client& c, std::int16_t tile) {
  // The standing hand sizes, the opposite seat's tile one pixel wider than the deal lays it.
  std::array<int, 4> widths = kStandingTileWidths;
  widths[2] = 37;
  SetSideSizes(c, widths, kStandingTileHeights);
  SortHand(c, 0, c.table.Players[0].HandCount);
  RunOfSuit run = FindRun(c, suitOf(tile));
  c.table.Players[0].WildCount = 0;
  if (run.tiles < 2) return;
  int r = tile & 15, n = 0;
  auto has = [&](int k) { return k >= 1 && k <= 9 && run.count[k] > 0; };
  if (r > 2 && has(r - 2) && has(r - 1)) AddPair(c, n, run.slotOf(r - 2), run.slotOf(r - 1));
  if (r > 1 && r < 9 && has(r - 1) && has(r + 1)) AddPair(c, n, run.slotOf(r - 1), run.slotOf(r + 1));
  if (r < 8 && has(r + 1) && has(r + 2)) AddPair(c, n, run.slotOf(r + 1), run.slotOf(r + 2));
  if (n == 2) {
    c.main().Operation(0).Visible = false;
    SendChow(c, c.table.ChowChoices[0], c.table.ChowChoices[1]);
    return;
  }
  ShowChoicePictures(c, n);
}
