#include "moves/ClaimBubble.h"

#include "state/Client.h"
#include "moves/MoveHelpers.h"
#include "table/PictureTables.h"
#include "sound/Sound.h"

namespace {

int rankOf(std::int16_t t) { return t & 15; }

// In the player's view the opposite seat's bubble stands a little left of and below its
// avatar's corner, and the right seat's ends at the table's right edge rather than past it.
void PlaceBubble(Client& c, int p) {
  MainForm& m = c.main();
  double x = c.win.ScaleX, y = c.win.ScaleY;
  rt::Image& bubble = m.Speak(p - 1);
  TablePlace at = SeatBubblePlace(c, p);
  if (p == 2) at = {at.left - 60 * y, at.top + 65 * y};
  if (p == 3) at.left = std::min(at.left, 1024 * x - bubble.Width);
  PlaceBubbleAt(c, bubble, at);
  bubble.Visible = true;
  m.Words.Visible = true;
  bubble.ZOrder(0);
  m.Words.ZOrder(0);
}

bool IsWildTile(const Client& c, std::int16_t tile) {
  std::int16_t wild = c.table.WildTile;
  return rankOf(tile) == (wild & 15) && ((tile / 16) & 15) == wild / 16;
}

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

TablePlace SeatBubblePlace(Client& c, int p) {
  double x = c.win.ScaleX, y = c.win.ScaleY;
  if (p == 1) return {8 * x, 280 * y};
  if (p == 3) return {936 * x, 280 * y};
  rt::Image& tou = c.main().Tou(2);
  return {tou.Left + 0.8 * tou.Width, tou.Top + 0.8 * tou.Height};
}

void PlaceBubbleAt(Client& c, rt::Image& bubble, TablePlace at) {
  bubble.Move(at.left, at.top);
  c.main().Words.Move(bubble.Left + 0.17 * bubble.Width, bubble.Top + 0.24 * bubble.Height);
}

void ShowClaimBubble(Client& c, std::int16_t kind, int p, const std::array<std::int16_t, 3>& tiles) {
  MainForm& m = c.main();
  for (int i = 0; i < 3; ++i) m.Speak(i).Visible = false;
  m.Words.Visible = false;
  if (kind > 1) PlaceBubble(c, p);
  if (IsSet(c.win.SoundOn)) PlaySound(c, c.win.SoundPaths[2], 0);
  LoadWord(c, kind, tiles);
  if (IsSet(c.win.SoundOn)) {
    std::string clip = ClipOf(c, kind, tiles);
    // An empty request stops the discard sound: a win or a pass is silent.
    PlaySound(c, clip.empty() ? std::string() : VoiceFile(c, p, clip), 0);
    SetSoundVolume(c, 3000);
  }
  c.table.BubbleShown = -1;
  c.table.BubbleTicks = 0;
  c.table.BubbleSpeakIndex = static_cast<std::int16_t>(p - 1);
}
