#include "table/DiceRoll.h"

#include "state/Client.h"
#include "table/SharedHelpers.h"
#include "sound/Sound.h"

namespace {

// Store members 0..5 hold the faces one to six, 6..15 the tumbling frames.
const rt::Picture& storePicture(Client& c, int member) { return c.main().SZ_Image(member).picture(); }

void tumble(Client& c, rt::Image& die) {
  die.setPicture(storePicture(c, 6 + static_cast<int>(c.rt.random.Rnd() * 10)));
}

// A value outside one to six has no face in the store: the die keeps its last frame.
void showFace(Client& c, rt::Image& die, std::int16_t value) {
  if (value >= 1 && value <= 6) die.setPicture(storePicture(c, value - 1));
}

void roll(Client& c, std::int16_t first, std::int16_t second) {
  MainForm& m = c.main();
  int n = 20 + static_cast<int>(c.rt.random.Rnd() * 5);
  for (int i = 0; i <= n; ++i) {
    tumble(c, m.Sai_Image(0));
    tumble(c, m.Sai_Image(1));
    if (i == n) {
      showFace(c, m.Sai_Image(0), first);
      showFace(c, m.Sai_Image(1), second);
    }
    WaitSeconds(c, 0.002f);
  }
  SleepSeconds(c, 0.6f);
}

}  // namespace

void RollDice(Client& c, std::array<std::int16_t, 4>& values, std::int16_t count) {
  MainForm& m = c.main();
  if (IsSet(c.win.SoundOn)) PlaySound(c, c.win.SoundPaths[5], 0);
  for (std::int16_t& v : values)
    if (v == 0) v = 1;
  double sx = c.win.ScaleX, sy = c.win.ScaleY;
  m.Sai_Image(0).Move(400 * sx, 344 * sy);
  m.Sai_Image(1).Move(560 * sx, 344 * sy);
  m.Sai_Image(0).Visible = m.Sai_Image(1).Visible = true;
  c.rt.random.Randomize(c.rt.loop.secondsOfDay());
  roll(c, values[0], values[1]);
  if (count > 1) roll(c, values[2], values[3]);
  m.Sai_Image(0).Visible = m.Sai_Image(1).Visible = false;
}
