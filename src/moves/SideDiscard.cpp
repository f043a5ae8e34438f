// The onlooker's discard display: every discard is spoken, shown enlarged at the table centre
// once a table restore has been completed, and laid straight into its discarder's row.
#include "state/Client.h"
#include "moves/DiscardDisplay.h"
#include "moves/DiscardRows.h"
#include "moves/MoveChecks.h"
#include "moves/MoveHelpers.h"
#include "moves/Side.h"
#include "moves/SideMelds.h"
#include "table/PictureTables.h"
#include "table/SharedHelpers.h"
#include "table/TileModel.h"
#include "sound/Sound.h"

namespace {

// The tile 1.2 times its row size, centred on the table for one second; the program stands
// still meanwhile.
void ShowAtCentre(Client& c, int p, rt::Image& img) {
  double w = 1.2 * c.table.SideTileWidth[p], h = 1.2 * c.table.SideTileHeight[p];
  img.Move((c.main().tableWidth() - w) / 2, (c.main().tableHeight() - h) / 2, w, h);
  img.ZOrder(p == 1 || p == 2 ? 0 : 1);
  SleepSeconds(c, 1.0f);
}

}  // namespace

void WatchShowDiscard(Client& c, std::uint8_t seat, std::int16_t tile) {
  TableState& t = c.table;
  int p = RelativeSeat(c, seat);
  // As in the player view: a seat without a concealed tile has nothing to discard (taking the
  // slot below its hand would pull a meld tile into the row), and a tile without a face is no
  // discard; either is refused before anything changes.
  const PlayerRecord& held = t.Players[p];
  CheckHand(held, 1, 0);
  CheckImage(c, held.Slots[static_cast<std::size_t>(held.HandStart + held.HandCount - 1)].Image);
  CheckFace(p, tile);
  t.LastDiscardTile = tile;
  if (IsSet(c.win.SoundOn)) {
    PlaySound(c, VoiceFile(c, p, DiscardClip(tile)), 0);
    SetSoundVolume(c, 3000);
  }
  t.LastDiscardSeat = static_cast<std::uint8_t>(p);
  t.SideTileWidth[p] = ScaledX(c, kLyingTileWidths[p]);
  t.SideTileHeight[p] = ScaledY(c, kLyingTileHeights[p]);
  PlayerRecord& r = t.Players[p];
  t.LastDiscardImage = SideSlot(r, r.HandStart + r.HandCount - 1).Image;
  ShowTile(c, t.LastDiscardImage, static_cast<std::int16_t>(PictureIndexOf(p, tile)));
  rt::Image& img = Tile(c, t.LastDiscardImage);
  if (IsSet(c.table.RestoreDone)) ShowAtCentre(c, p, img);
  LayInRow(c, p, t.LastDiscardImage);
  r.HandCount = static_cast<std::int16_t>(r.HandCount - 1);
}
