/*
 * Writes the main form's controls for the command handlers and works out small values they share:
 * clock text, voice file path, picture id and avatar index. Layout positions are scaled by ScaleX
 * and ScaleY from the window state. ShowWealthFigure must write the caption before it calls
 * PlaceWealthLabel, which reads the figure back from that caption. TilePicture and SetPictureId
 * fit together: an id of -1 leaves the picture as it is.
 */
#include "dispatch/DispatchCommon.h"

#include "state/Client.h"
#include "runtime/Vb.h"
#include "table/PictureTables.h"
#include "table/SharedHelpers.h"
#include "table/TileModel.h"

void SetTicker(Client& c, const std::string& first, const std::string& second) {
  MainForm& m = c.main();
  m.Sysmsg(0).Clear();
  m.Sysmsg(1).Clear();
  if (!first.empty()) m.Sysmsg(0).AddItem(first);
  if (!second.empty()) m.Sysmsg(1).AddItem(second);
}

std::string ClockText(const Client& c) {
  auto t = static_cast<long>(c.rt.loop.secondsOfDay());
  // 3725 seconds give 1:2:5; the modulo on the hours turns 24 back into 0.
  return std::to_string(t / 3600 % 24) + ":" + std::to_string(t / 60 % 60) + ":" + std::to_string(t % 60);
}

void PlaceWealthLabel(Client& c) {
  MainForm& m = c.main();
  double x = c.win.ScaleX, y = c.win.ScaleY;
  // Three digits need the smaller font: 99 is set at size 18, 100 at size 13 and a little further
  // left.
  bool big = rt::leadingNumber(m.lbwealth.Caption.get()) >= 100;
  if (x >= 1.0) {
    m.lbwealth.Font.Size = big ? 13 : 18;
    m.lbwealth.Left = big ? 56 * x - 4 * x : 56 * x;
    m.lbwealth.Top = big ? 619 * y + 3 * y : 618 * y;
  } else {
    m.lbwealth.Font.Size = big ? 13 : 18;
    m.lbwealth.Left = big ? 56 * x - 4 * x + 10 : 56 * x + 8;
    m.lbwealth.Top = big ? 620 * y + 3 * y : 620 * y;
  }
}

void ShowWealthFigure(Client& c) {
  MainForm& m = c.main();
  if (c.table.WealthMultiplier == 0) {
    m.Imgwealth.Visible = false;
    m.lbwealth.Visible = false;
    return;
  }
  m.lbwealth.Caption = std::to_string(MinPositive(c));
  PlaceWealthLabel(c);
  m.Imgwealth.Visible = true;
  m.lbwealth.Visible = true;
}

std::string SeatVoiceFile(const Client& c, int k, const std::string& clip) {
  const PlayerInfoRecord& info = c.table.PlayerInfos[static_cast<std::size_t>(k & 3)];
  return c.win.VoiceFolder + "v" + info.VoiceDialect + info.VoiceKind + std::to_string(info.Sex) +
         std::to_string(info.VoiceByte) + clip;
}

int TilePicture(const Client& c, int view, std::int16_t tile) {
  // Checked first, because view and tile together form the index into TilePictureIds.
  if (!IsTileCode(tile) || view < 0 || view > 4) return -1;
  return PictureId(c.table.pics.TilePictureIds[static_cast<std::size_t>(PictureIndexOf(view, tile))]);
}

void SetPictureId(Client& c, rt::Image& target, int id) {
  if (id >= 0) LoadGifPicture(c, id, "GIF", target);
}

void PlaceOwnClock(Client& c) {
  MainForm& m = c.main();
  double x = c.win.ScaleX, y = c.win.ScaleY;
  rt::Image& own = m.Tou(0);
  m.Time_Img.Move(own.Left + own.Width + 2 * x, own.Top + 4 * y);
  m.Number.Move(m.Time_Img.Left + 48 * x, m.Time_Img.Top + 5 * y);
}

// Codes of other lengths, or with other characters in the number places, give avatar 0 (or 10).
int AvatarIndex(const std::string& face) {
  auto digit = [&](std::size_t i) { return face[i] >= '0' && face[i] <= '9' ? face[i] - '0' : -1; };
  int a = 0;
  if (face.size() == 2 && digit(1) >= 0) a = digit(1) - 1;
  if (face.size() == 3 && digit(1) >= 0 && digit(2) >= 0) a = 10 * digit(1) + digit(2) - 1;
  // For example m10 gives 10 * 1 + 0 - 1 = 9, and w3 gives 2, then 12 below. m0 gives -1 and falls
  // back to 0.
  if (a >= 10 || a < 0) a = 0;
  if (!face.empty() && face[0] == 'w') a += 10;
  return a;
}
