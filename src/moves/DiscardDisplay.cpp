#include "moves/DiscardDisplay.h"

#include "state/Client.h"
#include "moves/MoveChecks.h"
#include "moves/MoveHelpers.h"
#include "table/PictureTables.h"
#include "table/TileModel.h"
#include "sound/Sound.h"

namespace {


// The 铲 bubble of another seat, hidden again by the main tick after 40 ticks.
void ShowChanBubble(Client& c, int p) {
  c.win.ChallengeAnswered[p] = -1;
  c.win.ChallengeBubbleTicks[p] = 40;
  rt::Image& bubble = c.main().Speak(p + 2);
  LoadGifPicture(c, PictureId(c.table.pics.BubblePictureIds[p + 8]), "GIF", bubble);
  bubble.Visible = true;
  bubble.ZOrder(0);
}

void SpeakDiscard(Client& c, int p, std::int16_t tile) {
  if (!IsSet(c.win.SoundOn)) return;
  std::string clip;
  if (IsSet(c.table.ChanPending)) {
    c.table.ChanPending = 0;
    clip = "37.wav";
    if (p != 0) ShowChanBubble(c, p);
  } else {
    clip = DiscardClip(tile);
  }
  PlaySound(c, VoiceFile(c, p, clip), 0);
}

}  // namespace

std::string DiscardClip(std::int16_t tile) {
  int u = (tile / 16) % 16;
  int d = u == 4 ? 8 : u == 8 ? 4 : u;
  return std::to_string(d) + std::to_string(tile % 16) + ".wav";
}

void ShowDiscard(Client& c, std::uint8_t seat, std::int16_t tile) {
  TableState& t = c.table;
  int p = (FlagToIndex(t.Players[0].SeatBit) + 4 - FlagToIndex(seat)) % 4;
  // Another seat discards its last hand tile: a seat without one (the slot below its hand is a
  // meld tile) or a tile without a face is refused before anything changes.
  if (p != 0) {
    const PlayerRecord& r = t.Players[p];
    CheckHand(r, 1, 0);
    CheckImage(c, r.Slots[static_cast<std::size_t>(r.HandStart + r.HandCount - 1)].Image);
    CheckFace(p, tile);
  }
  t.LastDiscardTile = tile;
  SpeakDiscard(c, p, tile);
  t.LastDiscardSeat = static_cast<std::uint8_t>(p);
  if (p == 0) return;
  std::int16_t w = ScaledX(c, kLyingTileWidths[p]);
  std::int16_t h = ScaledY(c, kLyingTileHeights[p]);
  t.SideTileWidth[p] = w;
  t.SideTileHeight[p] = h;
  PlayerRecord& r = t.Players[p];
  int k = r.HandStart + r.HandCount - 1;
  t.LastDiscardImage = SlotAt(r, k).Image;
  ShowTile(c, t.LastDiscardImage, static_cast<std::int16_t>(PictureIndexOf(p, tile)));
  rt::Image& img = Tile(c, t.LastDiscardImage);
  img.Move((c.main().tableWidth() - img.Width) / 2, (c.main().tableHeight() - img.Height) / 2, w, h);
  img.ZOrder(p == 3 ? 1 : 0);
  r.HandCount = static_cast<std::int16_t>(r.HandCount - 1);
}
