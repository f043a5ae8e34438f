/*
 * Carries out the player's own discard and sends the answers that go with it. DiscardFromSlot
 * turns the tile up, sends it, marks it as the last discard, lays it at the centre and closes the
 * hand. The steps share one size entry for seat 0, which is switched to lying for the centre and
 * back to standing for the hand, so their order matters.
 */
#include "moves/OwnDiscard.h"

#include "state/Client.h"
#include "wire/Protocol.h"
#include "wire/Codec.h"
#include "runtime/Vb.h"
#include "table/HandSort.h"
#include "table/PictureTables.h"
#include "table/TileModel.h"

namespace {

std::int16_t scaled(float scale, int design) {
  // At scale 1.25 a height of 50 gives 62.5, which goes to the even 62.
  return static_cast<std::int16_t>(rt::roundHalfEven(static_cast<double>(design * scale)));
}

void setOwnSize(Client& c, int width, int height) {
  c.table.SideTileWidth[0] = scaled(c.win.ScaleX, width);
  c.table.SideTileHeight[0] = scaled(c.win.ScaleY, height);
}

}  // namespace

void SetOwnStandingSize(Client& c) { setOwnSize(c, 48, 78); }
void SetOwnLyingSize(Client& c) { setOwnSize(c, 36, 50); }

void SendPassOnce(Client& c) {
  // The flag makes repeated calls harmless: after the first answer nothing is sent until the flag
  // is cleared.
  if (IsSet(c.table.ClaimAnswered)) return;
  SendOwnCommand(c, CmdClaimAnswer, {1, 0, 0, 0});
  c.table.ClaimAnswered = -1;
}

void SendDiscard(Client& c, std::int16_t tile, std::int16_t v1) {
  // Bits above the low twelve are dropped before bit 14 is set, so 0x25 goes out as 0x4025.
  SendOwnCommand(c, CmdDiscard, {0, v1, 0, static_cast<std::int16_t>((tile & 0xFFF) | 0x4000)});
}

void LayAtCentre(Client& c, std::int16_t image) {
  MainForm& m = c.main();
  rt::Image& img = m.MJ_Image(image);
  img.Left = (m.tableWidth() - img.Width) / 2;
  img.Top = (m.tableHeight() - img.Height) / 2;
  img.Width = c.table.SideTileWidth[0];
  img.Height = c.table.SideTileHeight[0];
  img.ZOrder(1);
}

void CloseHandGap(Client& c, std::int16_t slot) {
  SetOwnStandingSize(c);
  PlayerRecord& own = c.table.Players[0];
  MainForm& m = c.main();
  // With the hand starting at 3, 11 tiles and slot 7 gone, slots 7 to 12 take over slots 8 to 13.
  // Slot 13 keeps its old content but falls outside the reduced count.
  for (int i = slot; i <= own.HandStart + own.HandCount - 2 && i + 1 < kSlots; ++i) {
    HandSlot& s = own.Slots[static_cast<std::size_t>(i)];
    s = own.Slots[static_cast<std::size_t>(i + 1)];
    if (s.Image < 0) continue;
    m.MJ_Image(s.Image).Move(own.HandX + c.table.SideTileWidth[0] * i, own.HandY);
  }
  SortHand(c, 0, static_cast<std::int16_t>(own.HandCount - 1));
  own.HandCount = static_cast<std::int16_t>(own.HandCount - 1);
}

void DiscardFromSlot(Client& c, std::int16_t slot, std::int16_t v1) {
  PlayerRecord& own = c.table.Players[0];
  const HandSlot& s = own.Slots[static_cast<std::size_t>(slot)];
  std::int16_t image = s.Image, tile = s.Tile;
  // LayAtCentre takes its size from this entry, so it has to be set before that call.
  SetOwnLyingSize(c);
  ShowTile(c, image, static_cast<std::int16_t>(PictureIndexOf(0, tile)));
  SendDiscard(c, tile, v1);
  c.table.MustDiscard = 0;
  c.table.LastDiscardImage = image;
  c.table.LastDiscardSeat = 0;
  LayAtCentre(c, image);
  // Comes last because it overwrites the slot and sets the standing size again.
  CloseHandGap(c, slot);
}

void CountSpecialKongWindow(Client& c) {
  if (c.table.SpecialKongWindow == 0) return;
  --c.table.SpecialKongWindow;
  // A window of 2 drops to 1 and clears the markers; the next discard takes it from 1 to 0 and
  // changes nothing else.
  if (c.table.SpecialKongWindow != 1) return;
  c.table.SpecialKongDeclared = 0;
  c.win.WindKongByDraw = 0;
  c.win.DragonKongByDraw = 0;
}

void ClearDubao(Client& c) {
  c.table.DubaoSelect = 0;
  c.table.DubaoTiles = {};
}
