// The onlooker's claim display: another seat's bubble, word and voice, then the claim applied
// to the claimer's hand and melds. It keeps no kong table and shifts no wall tail.
#include "state/Client.h"
#include "moves/MoveChecks.h"
#include "moves/WinMarking.h"
#include "moves/MoveHelpers.h"
#include "moves/OtherMelds.h"
#include "moves/Side.h"
#include "moves/SideMelds.h"
#include "table/PictureTables.h"
#include "table/SeatBubbles.h"
#include "table/SharedHelpers.h"
#include "table/TileModel.h"
#include "sound/Sound.h"

namespace {

// The word of a kind: every kind-32 set shows 暗杠; a chow shows none; a kind not listed leaves
// the word picture as it was.
void LoadWord(Client& c, std::int16_t kind) {
  rt::Image& words = c.main().Words;
  int element = 0;
  switch (kind) {
    case 4: words.clearPicture(); return;
    case 8: element = 1; break;
    case 16: element = 2; break;
    case 32: element = 3; break;
    case 64: element = 6; break;
    case 128: element = 7; break;
    default: return;
  }
  LoadGifPicture(c, PictureId(c.table.pics.WordPictureIds[element]), "GIF", words);
}

const char* ClaimClip(std::int16_t kind) {
  switch (kind) {
    case 4: return "01.wav";
    case 8: return "02.wav";
    case 16: case 64: return "03.wav";
    case 32: return "06.wav";
    case 128: return "09.wav";
    default: return nullptr;
  }
}

// Another seat's claim, once a table restore has been completed: bubble and word (not for a
// pass), the voice, and a 2 s hold of the whole client.
void ShowClaimOfOther(Client& c, std::int16_t kind, int p) {
  MainForm& m = c.main();
  rt::Image& bubble = m.Speak(p - 1);
  LoadWord(c, kind);
  if (kind > 1) {
    PlaceBubbleAt(c, bubble, SeatBubblePlace(c, p));
    bubble.Visible = m.Words.Visible = true;
    bubble.ZOrder(0);
    m.Words.ZOrder(0);
  }
  if (IsSet(c.win.SoundOn)) {
    const char* clip = ClaimClip(kind);
    PlaySound(c, clip ? VoiceFile(c, p, clip) : std::string(), 0, static_cast<std::int16_t>(p));
    SetSoundVolume(c, 3000);
  }
  SleepSeconds(c, 2.0f);
  bubble.Visible = m.Words.Visible = false;
}

// The claimed discard leaves its row: the row cursor goes back to the place it took. Without a
// claimable discard (none since a restore) no row place is given back.
void TakeDiscardFromRow(Client& c) {
  TableState& t = c.table;
  if (t.LastDiscardImage < 0) return;
  PlayerRecord& d = t.Players[t.LastDiscardSeat & 3];
  d.RiverX = c.moves.SavedRiverX;
  d.RiverY = c.moves.SavedRiverY;
  // The right seat's stacking list drops the tile only when it holds it as its last entry (a
  // tile beyond the list's three rows was never entered).
  int n = t.Seat3RiverCount;
  if (t.LastDiscardSeat == 3 && n > 0 && t.Seat3RiverImages[n - 1] == t.LastDiscardImage)
    t.Seat3RiverCount = static_cast<std::int16_t>(n - 1);
}

void ApplyChowPong(Client& c, std::int16_t kind, int p, std::array<std::int16_t, 3>& tiles) {
  TableState& t = c.table;
  PlayerRecord& r = t.Players[p];
  int e = r.MeldEnd, s = r.HandStart, n = r.HandCount;
  TakeDiscardFromRow(c);
  SideSlot(r, e - 2) = SideSlot(r, s);
  SideSlot(r, e - 1) = SideSlot(r, s + 1);
  SideSlot(r, e).Image = t.LastDiscardImage;
  if (kind == 8) {
    for (int i = 0; i < 3; ++i) SideSlot(r, e - 2 + i) = {slot::Pong, tiles[i], SideSlot(r, e - 2 + i).Image};
  }
  SideSlot(r, s + n) = SideSlot(r, s + 2);
  r.HandCount = static_cast<std::int16_t>(n - 2);
  r.HandStart = static_cast<std::int16_t>(s + 3);
  LayWatchChowPong(c, p, e, tiles);
  r.MeldEnd = static_cast<std::int16_t>(e + 3);
  if (p != 0) SetWatchLastTileApart(c, p);
}

void ApplyDragonSet(Client& c, int p, std::array<std::int16_t, 3>& tiles) {
  PlayerRecord& r = c.table.Players[p];
  int e = r.MeldEnd, s = r.HandStart;
  SideSlot(r, e) = SideSlot(r, s);
  SideSlot(r, e - 1) = SideSlot(r, s + 1);
  SideSlot(r, e - 2) = SideSlot(r, s + 2);
  r.HandCount = static_cast<std::int16_t>(r.HandCount - 3);
  r.HandStart = static_cast<std::int16_t>(s + 3);
  LayWatchDragonSet(c, p, e, tiles);
  r.MeldEnd = static_cast<std::int16_t>(e + 3);
}

void ApplyKong(Client& c, std::int16_t kind, int p, std::array<std::int16_t, 3>& tiles) {
  TableState& t = c.table;
  PlayerRecord& r = t.Players[p];
  int e = r.MeldEnd;
  t.DrawFromFront = 0;
  if (kind == 16) TakeDiscardFromRow(c);
  TakeKongFromHand(c, p, kind);
  LayWatchKong(c, p, e, kind, tiles);
  r.MeldEnd = static_cast<std::int16_t>(e + 3);
}

void ApplyAddedKong(Client& c, int p, std::array<std::int16_t, 3>& tiles) {
  TableState& t = c.table;
  PlayerRecord& r = t.Players[p];
  int e = r.MeldEnd;
  t.DrawFromFront = 0;
  HandSlot& added = SideSlot(r, e - 2);
  added = SideSlot(r, r.HandStart + r.HandCount - 1);
  rt::Image& img = Tile(c, added.Image);
  img.ZOrder(0);
  img.Width = t.SideTileWidth[p];
  img.Height = t.SideTileHeight[p];
  r.HandCount = static_cast<std::int16_t>(r.HandCount - 1);
  if (tiles[2] == tiles::RedDragon && r.RedAsideCount == 0) SideSlot(r, 0) = added;
  LayWatchAddedTile(c, p, e, tiles);
}

}  // namespace

void WatchShowClaim(Client& c, std::int16_t kind, std::uint8_t seat, std::array<std::int16_t, 3>& tiles) {
  int p = RelativeSeat(c, seat);
  CheckClaim(c, kind, p, tiles, true);
  SetWatchMeldSizes(c);
  if (p != 0 && (!IsSet(c.win.OnlookerMode) || IsSet(c.table.RestoreDone))) ShowClaimOfOther(c, kind, p);
  switch (kind) {
    case 4: case 8: ApplyChowPong(c, kind, p, tiles); break;
    case 16: ApplyKong(c, kind, p, tiles); break;
    case 32:
      // The three-dragons set: three tiles of the hand, face up, no fourth tile.
      if (IsDragonSet(tiles)) {
        ApplyDragonSet(c, p, tiles);
      } else {
        ApplyKong(c, kind, p, tiles);
      }
      break;
    case 64: ApplyAddedKong(c, p, tiles); break;
    case 128: MarkFirstWinner(c, p); break;
    default: break;
  }
  RelayerWatchHand(c, p, kind);
}
