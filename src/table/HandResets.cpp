/*
 * Brings the table back to its state before a deal, in two halves. ResetTableGeometry works mainly
 * on the controls and drops the remembered image indexes. resetPlayerRecords clears the seat
 * records and the per-hand counters for both public player resets, which differ only in whether
 * HandStarted survives. Each half empties the seat names.
 */
#include "table/HandResets.h"

#include "state/Client.h"
#include "table/TableClear.h"

namespace {

// Ready-hand marks by relative seat, design pixels; the left seat's mark has its own design
// value on the small screen.
void placeReadyMarks(Client& c) {
  MainForm& m = c.main();
  double sx = c.win.ScaleX, sy = c.win.ScaleY;
  // The chosen value is still multiplied by sx: at a scale of 0.8 the mark stands at 56, not at
  // 76.
  double leftSeatX = c.win.ScaleX == 1.0f ? 95 : 70;
  m.imgTing(1).Move(leftSeatX * sx, 300 * sy);
  m.imgTing(2).Move(460 * sx, 175 * sy);
  m.imgTing(3).Move(770 * sx, 300 * sy);
  m.imgTing(0).Move(440 * sx, 550 * sy);
}

void resetPlayerRecords(Client& c, bool onStart) {
  TableState& t = c.table;
  for (int i = 0; i < 4; ++i) {
    PlayerRecord& p = t.Players[i];
    p.ResultAmount = 0;
    p.IsDealer = 0;
    // The tile codes stay in the slots; the empty state and image -1 are what mark a slot as
    // unused.
    for (int s = 0; s <= 17; ++s) {
      p.Slots[s].State = slot::Empty;
      p.Slots[s].Image = -1;
    }
    // ArrangeHand counts its range from this start, so thirteen concealed tiles fill slots 4 to
    // 16.
    p.HandStart = 4;
    p.HandCount = 0;
    p.WildCount = 0;
    p.RedAsideCount = 0;
    p.SpecialAsideCount = 0;
    p.MeldEnd = i == 0 ? 3 : 4;
    c.settle.ScoreTable[i][16] = 0;
    c.settle.RoundScore[i] = 0;
    c.table.SeatNames[i].clear();
  }
  t.DealState = -1;
  t.DrawFromFront = -1;
  c.table.MustDiscard = 0;
  c.table.NamesReceived = 0;
  c.table.RestoreOpen = 0;
  t.RevealedTiles = {};
  t.Seat3RiverImages = {};
  t.Seat3RiverCount = 0;
  t.PutAsideImages = {};
  t.WinnerSeat = -1;
  c.settle.ResultPackets = 0;
  if (!onStart) c.table.HandStarted = 0;
  c.table.HandInProgress = 0;
}

}  // namespace

void ResetTableGeometry(Client& c) {
  MainForm& m = c.main();
  c.table.LastDiscardImage = -1;
  c.table.BlinkImagePrev = -1;
  SetDiscardTileSizes(c);
  for (int i = 0; i < kWallSize; ++i) m.MJ_Image(i).Visible = false;
  for (int i = 0; i <= 6; ++i) {
    m.Operation(i).Enabled = false;
    m.Operation(i).Visible = false;
  }
  for (std::string& name : c.table.SeatNames) name.clear();
  placeReadyMarks(c);
  for (int i = 0; i <= 3; ++i) m.imgTing(i).Visible = false;
  m.HX_Image.Visible = false;
  m.HXP_Image.Visible = false;
  if (!IsSet(c.win.OnlookerMode)) m.Zhuang.Caption.clear();
}

void ResetPlayersOnStart(Client& c) { resetPlayerRecords(c, true); }

void ResetPlayers(Client& c) { resetPlayerRecords(c, false); }
