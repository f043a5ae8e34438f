/*
 * Shows and voices a claim made by another seat. The old bubbles and word are hidden first, then
 * the word picture is loaded for the claim kind, placed with the seat's bubble and raised to the
 * front. The sounds follow if SoundOn is set, and last the bubble fields in the table state are
 * reset so that its display time counts from zero.
 */
#include "moves/ClaimBubble.h"

#include "state/Client.h"
#include "moves/MoveHelpers.h"
#include "table/PictureTables.h"
#include "table/SeatBubbles.h"
#include "sound/Sound.h"

namespace {

int rankOf(std::int16_t t) { return t & 15; }

// Speak is indexed from 0 while p runs from 1 to 3, so p must not be 0. The word is raised after
// the bubble, or the bubble would cover it.
void PlaceBubble(Client& c, int p) {
  MainForm& m = c.main();
  rt::Image& bubble = m.Speak(p - 1);
  PlaceBubbleAt(c, bubble, PlayerViewBubblePlace(c, p));
  bubble.Visible = true;
  m.Words.Visible = true;
  bubble.ZOrder(0);
  m.Words.ZOrder(0);
}

// Masking both nibbles drops marker bits: a tile 0x2025 gives suit 2 and rank 5 and so matches a
// WildTile of 0x25. WildTile's own suit is not masked, so it has to be a plain code without such
// bits.
bool IsWildTile(const Client& c, std::int16_t tile) {
  std::int16_t wild = c.table.WildTile;
  return rankOf(tile) == (wild & 15) && ((tile / 16) & 15) == wild / 16;
}

// Kind 4 clears the picture, since Words would otherwise keep the previous claim's word. Kind 32
// compares the first two ranks: 0x2011 twice selects ids[3], while a set of differing ranks such
// as 0x2031 and 0x2032 selects 447.
void LoadWord(Client& c, std::int16_t kind, const std::array<std::int16_t, 3>& tiles) {
  rt::Image& words = c.main().Words;
  const auto& ids = c.table.pics.WordPictureIds;
  int id = 0;
  switch (kind) {
    case 4:
      words.clearPicture();
      return;
    case 8: id = PictureId(ids[1]); break;
    case 16: id = PictureId(ids[2]); break;
    case 32: id = rankOf(tiles[0]) == rankOf(tiles[1]) ? PictureId(ids[3]) : 447; break;
    case 64: id = PictureId(ids[6]); break;
    case 128: id = PictureId(ids[7]); break;
    default: return;
  }
  LoadGifPicture(c, id, "GIF", words);
}

std::string ClipOf(const Client& c, std::int16_t kind, const std::array<std::int16_t, 3>& tiles) {
  switch (kind) {
    case 4: return "01.wav";
    case 8: return "02.wav";
    case 16: return "03.wav";
    case 32: return IsWildTile(c, tiles[1]) ? "38.wav" : "03.wav";
    case 64: return "03.wav";
    default: return "";
  }
}

}  // namespace

void ShowClaimBubble(Client& c, std::int16_t kind, int p, const std::array<std::int16_t, 3>& tiles) {
  MainForm& m = c.main();
  for (int i = 0; i < 3; ++i) m.Speak(i).Visible = false;
  m.Words.Visible = false;
  LoadWord(c, kind, tiles);
  if (kind > 1) PlaceBubble(c, p);
  if (IsSet(c.win.SoundOn)) PlaySound(c, c.win.SoundPaths[2], 0);
  if (IsSet(c.win.SoundOn)) {
    std::string clip = ClipOf(c, kind, tiles);
    // An empty request stops the discard sound: a win or a pass is silent.
    PlaySound(c, clip.empty() ? std::string() : VoiceFile(c, p, clip), 0);
    SetSoundVolume(c, 3000);
  }
  c.table.BubbleShown = -1;
  c.table.BubbleTicks = 0;
  // Stored as the Speak index, so seat 2 is kept as 1.
  c.table.BubbleSpeakIndex = static_cast<std::int16_t>(p - 1);
}
