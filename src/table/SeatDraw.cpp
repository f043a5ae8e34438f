/*
 * Plays the short seat-draw animation on the first four tile images and picks the compass picture
 * from the own seat bit. PlaySeatDraw borrows MJ_Image(0..3) and only hides them at the end, so
 * the size, place and picture it gave them stay until other code sets them again.
 */
#include "table/SeatDraw.h"

#include "state/Client.h"
#include "runtime/Vb.h"
#include "table/PictureTables.h"
#include "table/SharedHelpers.h"
#include "table/TileModel.h"
#include "sound/Sound.h"

void PlaySeatDraw(Client& c, std::int16_t ownSeat) {
  MainForm& m = c.main();
  if (IsSet(c.win.SoundOn)) PlaySound(c, c.win.SoundPaths[3], 0);
  std::int16_t w = c.table.SideTileWidth[0], h = c.table.SideTileHeight[0];
  // Two tile widths left of the middle centre the row of four: tiles 40 wide on a 1024 table run
  // from 432 to 592.
  double x0 = m.tableWidth() / 2 - rt::checked16(2 * w);
  std::int16_t y = rt::toInt16(m.tableHeight() / 2 - h);
  for (int k = 0; k <= 3; ++k) {
    rt::Image& img = m.MJ_Image(k);
    img.Height = h;
    img.Width = w;
    img.Left = x0 + rt::checked16(k * w);
    img.Top = y;
    ShowTile(c, static_cast<std::int16_t>(k), static_cast<std::int16_t>(StandingBack(0)));
    img.Visible = true;
  }
  SleepSeconds(c, 0.5f);
  c.rt.random.Randomize(c.rt.loop.secondsOfDay());
  // Rnd is below 1, so the cast gives 0 to 3. Chance picks only which back turns; the wind shown
  // follows from ownSeat.
  int k = static_cast<int>(c.rt.random.Rnd() * 4);
  // The own-hand view's honours: 147 - seat index is North, West, South, East for 0..3.
  ShowTile(c, static_cast<std::int16_t>(k), static_cast<std::int16_t>(147 - ownSeat));
  SleepSeconds(c, 0.5f);
  for (int i = 0; i <= 3; ++i) m.MJ_Image(i).Visible = false;
}

void ShowCompass(Client& c) {
  PlayerRecord& own = c.table.Players[0];
  if (own.SeatBit == 0) own.SeatBit = 1;
  MainForm& m = c.main();
  LoadGifPicture(c, PictureId(c.table.pics.CompassPictureIds[FlagToIndex(own.SeatBit)]), "GIF", m.ZhiNan);
  m.ZhiNan.Visible = true;
}
