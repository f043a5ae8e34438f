/*
 * Runs the chest pick that hands out a reward. StartBaoXiang lays out the closed chests and arms a
 * countdown that the main tick drives; a click or the end of that countdown calls PlayBaoXiang,
 * which slides the chosen chest to the centre and starts TimerProp. The timer counts the gold up
 * in a label, then slides the opened chest to its seat and shows the report. PropScore has to be
 * filled before the start. ChestPicks holds the chosen slot for each seat, or -1, and PropUseBusy
 * marks a pick already made. The slides pump events, so the table may be gone when they return.
 */
#include "items/Chests.h"

#include <algorithm>

#include "state/Client.h"
#include "plugin/PluginCalls.h"
#include "items/PropMessages.h"
#include "settlement/Suanfen.h"
#include "table/PictureTables.h"
#include "table/SharedHelpers.h"

namespace {

constexpr const char* kLineBreak = "\r\n";
constexpr const char* kPickOwn = "请选择一个宝箱打开";
constexpr const char* kWaitOthers = "请等待其他玩家打开宝箱";
constexpr const char* kWaitPlayer = "请等待玩家打开宝箱";
constexpr const char* kGold = "金币";
// Five chests belong to one rewarded seat, so the slot number gives the group: slot 7 lies in the
// group from 5 to 9.
constexpr int kGroupSize = 5;
constexpr std::int16_t kCountdownSeconds = 5;
// Five waits of this length make a slide last at least 185 ms.
constexpr std::int16_t kSlideWaitMs = 37;
constexpr int kBankHoverPicture = 451;
// The timer's design interval, for a plug-in timing that gives none.
constexpr int kDefaultAnimMs = 50;

bool loaded(const Client& c) { return c.items.PropState > 0 && c.items.PropObject; }

// Looks at the seat's two texts alone, the prefix and the list of pieces; the amount of gold plays
// no part.
bool rewarded(const Client& c, int seat) {
  const auto& t = c.items.PropScore.texts[static_cast<std::size_t>(seat)];
  return !t[0].empty() || !t[1].empty();
}

// Splits at each bar and keeps empty parts: "a|b" gives two pieces, "a|" gives "a" and an empty
// one, and an empty string gives one empty piece.
std::vector<std::string> pieces(const std::string& joined) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t bar = joined.find('|', start);
    out.push_back(joined.substr(start, bar - start));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

std::int16_t randomSlot(Client& c) { return static_cast<std::int16_t>(rt::roundHalfEven(4.0 * c.rt.random.Rnd())); }

void showReport(Client& c) {
  Suanfen(c);
  if (c.items.PropState >= 1 && c.items.PropObject) c.items.PropObject->InitShowNext(false);
}

void placeClosedChest(Client& c, int slot, bool enabled) {
  MainForm& m = c.main();
  if (!m.ImgProp.exists(slot)) return;
  const ChestGeometry& g = c.items.Chest;
  rt::Image& img = m.ImgProp(slot);
  img.setPicture(g.ChestClosedPicture);
  const auto& at = g.ChestSlots[static_cast<std::size_t>(slot)];
  img.Move(at[0], at[1], g.ChestClosedSize[0], g.ChestClosedSize[1]);
  img.Visible = true;
  img.Enabled = enabled;
  img.ZOrder(0);
}

void setCountdownCaption(Client& c, const std::string& text) {
  c.main().LbProp.Caption = text + kLineBreak + std::to_string(c.items.ChestSecondsLeft);
}

// Lays out the pick according to the first rewarded seat. If that is the player, only the player's
// own five chests appear and the choice stays open; if not, the other rewarded seats get their
// chests and a random choice at once.
void startPick(Client& c) {
  ItemsState& it = c.items;
  MainForm& m = c.main();
  m.LbProp.Caption.clear();
  it.ChestPicks = {-1, -1, -1, -1};
  int first = 0;
  while (first < 4 && !rewarded(c, first)) ++first;
  // No seat has a text, so there is nothing to open and the report follows directly.
  if (first == 4) {
    showReport(c);
    return;
  }
  std::string text;
  if (first == 0) {
    for (int slot = 0; slot < kGroupSize; ++slot) placeClosedChest(c, slot, true);
    text = kPickOwn;
  } else {
    int group = 0;
    for (int s = 1; s <= 3; ++s) {
      if (!rewarded(c, s)) continue;
      // Groups are packed without gaps. With seats 2 and 3 rewarded, seat 2 gets slots 0 to 4 and
      // seat 3 gets 5 to 9; a random 3 for seat 3 makes its pick slot 8.
      int base = group++ * kGroupSize;
      for (int slot = base; slot < base + kGroupSize; ++slot) placeClosedChest(c, slot, false);
      it.ChestPicks[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(base + randomSlot(c));
    }
    text = kWaitOthers;
  }
  rt::Label& lb = m.LbProp;
  lb.Alignment = 2;
  lb.ForeColor = rt::rgb(255, 0, 0);
  lb.Caption = text + kLineBreak + std::to_string(kCountdownSeconds);
  // Allows 14 units per unit of text width; taking half of it off the anchor below centres the
  // label there.
  double width = 14.0 * GetTextWidth(text);
  lb.Move(it.Chest.ChestLabelAnchor[0] - width / 2, it.Chest.ChestLabelAnchor[1], width, 50);
  lb.Visible = true;
  lb.ZOrder(0);
  // Keeps TimerProp_Timer from clearing this label as a timed one.
  it.PropLabelTimed = 0;
  it.ChestCountdownOn = -1;
  it.ChestTickCount = 0;
  it.ChestSecondsLeft = kCountdownSeconds;
}

// The chest image of a slot while the pick goes on: null once the plug-in was shut down (the
// player left the table) or the table window or the chest is gone. The waits of a slide run
// other events, among them the one that leaves the table, so a slide looks its chest up anew
// after each wait instead of keeping it.
rt::Image* pickChest(Client& c, std::int16_t slot) {
  MainForm* m = c.MainForm.loaded();
  if (c.items.PropState <= 0 || !m) return nullptr;
  return m->ImgProp.find(slot);
}

// Five steps from one place to another, the fifth part a 32-bit float, with a short wait after
// each; false when a move fails or the pick ended during a wait.
bool MoveStep(Client& c, std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY, std::int16_t slot) {
  float partX = static_cast<float>(toX - fromX) / 5;
  float partY = static_cast<float>(toY - fromY) / 5;
  for (int i = 1; i <= 5; ++i) {
    rt::Image* item = pickChest(c, slot);
    if (!item) return false;
    try {
      // Each place is worked out from the start and not from the last place, so rounding does not
      // add up. From 100 to 200 the stops are 120, 140, 160, 180 and 200.
      item->Move(static_cast<float>(fromX + i * partX), static_cast<float>(fromY + i * partY));
    } catch (const rt::RuntimeFault&) {
      return false;
    }
    WaitMs(c, kSlideWaitMs);
  }
  // The last wait may have ended the pick as well, so the chest is looked up once more.
  return pickChest(c, slot) != nullptr;
}

std::int32_t whole(double v) { return static_cast<std::int32_t>(rt::roundHalfEven(v)); }

// Padding to the length of the largest amount keeps the text the same length while the number
// grows. setUpScore must have set that length first.
std::string amountLine(const Client& c, int s, double amount) {
  const ItemsState& it = c.items;
  return it.PropPrefixes[static_cast<std::size_t>(s)] + PadLeft(rt::numberText(amount), it.GoldCountUp.amountLength);
}

// Measures the texts, sizes the label for them and works out how much gold each count-up step
// adds.
void setUpScore(Client& c) {
  ItemsState& it = c.items;
  GoldCountUpState& g = it.GoldCountUp;
  g.step = {};
  g.shown = {};
  g.widestPrefix = 0;
  for (std::size_t s = 0; s < 4; ++s) {
    it.PropPrefixes[s] = it.PropScore.texts[s][0];
    g.widestPrefix = std::max(g.widestPrefix, GetTextWidth(it.PropPrefixes[s]));
  }
  int lines = 0;
  double largest = 0;
  std::int16_t widestPiece = 0;
  for (std::size_t s = 0; s < 4; ++s) {
    double gold = it.PropScore.gold[s];
    if (gold > 0) {
      largest = std::max(largest, gold);
      // 100 gold over 20 steps adds 5 a step. PlayBaoXiang sets ChestAnimSteps to at least 1
      // before this runs.
      g.step[s] = static_cast<float>(gold / it.ChestAnimSteps);
      lines += 2;
    }
    if (it.PropScore.texts[s][1].empty()) continue;
    for (const std::string& piece : pieces(it.PropScore.texts[s][1])) {
      ++lines;
      widestPiece = std::max(widestPiece, GetTextWidth(piece));
    }
  }
  g.amountLength = static_cast<std::int16_t>(rt::utf8Length(rt::numberText(largest)));
  // Fewer than three lines get a fixed height of 50, otherwise 30 a line; one seat with gold and
  // one piece counts as three lines and gets 90.
  double height = lines < 3 ? 50 : 30 * lines;
  int sum = g.amountLength + g.widestPrefix;
  // Whichever is wider wins, with room for four more characters. An amount with prefix of 12
  // against a piece of 10 gives 224; a piece of 16 gives 280.
  double width = sum > widestPiece ? sum * 14 + 56 : (widestPiece + 4) * 14;
  rt::Label& lb = c.main().LbProp;
  lb.Caption.clear();
  lb.Move(it.Chest.ChestLabelAnchor[0] - width / 2, it.Chest.ChestLabelAnchor[1], width, height);
  lb.Alignment = 2;
  lb.ForeColor = rt::rgb(255, 255, 0);
  lb.Visible = true;
}

void appendLine(std::string& caption, const std::string& line) {
  if (!caption.empty()) caption += kLineBreak;
  caption += line;
}

// Shows the amounts and then raises them, so the first step shows 0. With 100 gold in 20 steps,
// step 19 shows 90 and finalScore then puts in the exact amount.
void countUpStep(Client& c) {
  ItemsState& it = c.items;
  std::string caption;
  for (std::size_t s = 0; s < 4; ++s) {
    if (it.PropScore.gold[s] == 0) continue;
    appendLine(caption, amountLine(c, static_cast<int>(s), rt::roundHalfEven(it.GoldCountUp.shown[s])) + kGold);
    it.GoldCountUp.shown[s] += it.GoldCountUp.step[s];
  }
  c.main().LbProp.Caption = caption;
}

void finalScore(Client& c) {
  ItemsState& it = c.items;
  std::string caption;
  bool firstGoldLine = true;
  for (std::size_t s = 0; s < 4; ++s) {
    if (it.PropScore.gold[s] != 0) {
      std::string line = amountLine(c, static_cast<int>(s), it.PropScore.gold[s]);
      appendLine(caption, line + kGold);
      // In the chat log the gold word follows the first amount only, while the label carries it
      // after each amount.
      AddToChatLog(c, firstGoldLine ? line + kGold : line);
      firstGoldLine = false;
    }
    if (it.PropScore.texts[s][1].empty()) continue;
    for (const std::string& piece : pieces(it.PropScore.texts[s][1])) {
      appendLine(caption, piece);
      AddToChatLog(c, piece);
    }
  }
  PutInTicker(c, caption);
  c.main().LbProp.Caption = caption;
  it.GoldCountUp.step = {};
  it.GoldCountUp.shown = {};
}

}  // namespace

void StartBaoXiang(Client& c) {
  // A failing step ends the pick silently.
  try {
    startPick(c);
  } catch (const rt::RuntimeFault&) {
  }
}

// The main tick calls this once a pass while the countdown is on; 20 calls make one second.
void ChestCountdownStep(Client& c) {
  ItemsState& it = c.items;
  if (++it.ChestTickCount <= 19) return;
  it.ChestTickCount = 0;
  --it.ChestSecondsLeft;
  // A chest has been clicked meanwhile, so the countdown has nothing left to decide.
  if (IsSet(it.PropUseBusy)) {
    it.ChestCountdownOn = 0;
    return;
  }
  if (!it.PropScore.texts[0][1].empty() || it.PropScore.gold[0] > 0) {
    setCountdownCaption(c, kPickOwn);
    // At zero a random chest is opened in the player's place.
    if (it.ChestSecondsLeft >= 1) return;
    it.ChestCountdownOn = 0;
    PlayBaoXiang(c, randomSlot(c));
    return;
  }
  setCountdownCaption(c, kWaitPlayer);
  // Waiting for others is shorter: from 5 the count reaches 2 after three seconds, and the choices
  // made in startPick are played.
  if (it.ChestSecondsLeft > 2) return;
  it.ChestCountdownOn = 0;
  PlayBaoXiang(c, -1);
}

void PlayBaoXiang(Client& c, std::int16_t choice) {
  ItemsState& it = c.items;
  MainForm& m = c.main();
  // One opening per reward: own chests that stay shown (an own seat rewarded with a prefix
  // only waits for the others) must not start a second opening and a second report.
  it.PropUseBusy = -1;
  // A choice is the player's own slot; -1 plays the stored picks of seats 1 to 3, one after the
  // other.
  if (choice != -1) {
    it.ChestPicks[0] = choice;
    if (!MoveBao(c, choice, true, 0)) return;
  } else {
    for (std::int16_t s = 1; s <= 3; ++s)
      if (it.ChestPicks[static_cast<std::size_t>(s)] != -1 && !MoveBao(c, it.ChestPicks[static_cast<std::size_t>(s)], true, s))
        return;
  }
  for (std::int16_t pick : it.ChestPicks) {
    rt::Image* img = pick >= 0 ? m.ImgProp.find(pick) : nullptr;
    if (!img) continue;
    img->Visible = false;
    img->Enabled = false;
  }
  if (it.PropState == 2 && it.PropObject) it.PropObject->ShowGif(1, true);
  // A timing of no interval or no steps would never end the animation (or divide by zero):
  // it runs at the timer's own interval and for at least one step.
  int interval = it.Chest.ChestTiming[0] > 0 ? it.Chest.ChestTiming[0] : kDefaultAnimMs;
  m.TimerProp.setInterval(interval);
  it.ChestAnimStep = 0;
  it.ChestAnimOn = -1;
  it.PropLabelTimed = 0;
  it.ChestAnimSteps = std::max<std::int16_t>(it.Chest.ChestTiming[1], 1);
  // Sets up the label and the gold per step, so it must come after ChestAnimSteps is set and
  // before the timer starts.
  ShowPropScore(c, -1);
  m.TimerProp.setEnabled(true);
}

// Opening hides the rest of the group and slides the closed chest to the centre, where it
// disappears. Otherwise the open chest appears at the centre and slides to the seat's end place.
// False means the slide was cut short and the caller must stop.
bool MoveBao(Client& c, std::int16_t slot, bool opening, std::int16_t seat) {
  MainForm& m = c.main();
  const ChestGeometry& g = c.items.Chest;
  rt::Image& img = m.ImgProp(slot);
  if (opening) {
    img.Enabled = false;
    int base = slot / kGroupSize * kGroupSize;
    for (int k = base; k < base + kGroupSize; ++k) {
      rt::Image* other = k == slot ? nullptr : m.ImgProp.find(k);
      if (!other || !other->Visible) continue;
      other->Visible = false;
      other->Enabled = false;
    }
    // Half the size is taken off so that the middle of the chest lands on the centre: centre 400
    // and width 60 give a left edge of 370.
    std::int32_t toX = whole(g.ChestCentre[0] - g.ChestClosedSize[0] / 2.0);
    std::int32_t toY = whole(g.ChestCentre[1] - g.ChestClosedSize[1] / 2.0);
    if (!MoveStep(c, whole(img.Left), whole(img.Top), toX, toY, slot)) return false;
    // Using img again is sound here because a true result means the chest was found after the last
    // wait.
    img.Visible = false;
    return true;
  }
  img.setPicture(g.ChestOpenPicture);
  img.Move(g.ChestCentre[0] - g.ChestOpenSize[0] / 2.0, g.ChestCentre[1] - g.ChestOpenSize[1] / 2.0, g.ChestOpenSize[0],
           g.ChestOpenSize[1]);
  img.Visible = true;
  const auto& end = g.ChestSeatEnds[static_cast<std::size_t>(seat & 3)];
  return MoveStep(c, whole(img.Left), whole(img.Top), end[0], end[1], slot);
}

// Keeps handling events while it waits, so a caller must expect the state to have changed on
// return. Zero or a negative time returns at once.
void WaitMs(Client& c, std::int16_t ms) {
  std::uint32_t start = c.rt.loop.tickCount();
  // Unsigned difference: right across a wrap of the counter.
  while (c.rt.loop.tickCount() - start < static_cast<std::uint32_t>(std::max<std::int16_t>(ms, 0))) c.rt.loop.pump();
}

// The value -1 prepares the label, 1 up to the last step but one counts up, and any other number
// shows the final amounts.
void ShowPropScore(Client& c, std::int16_t stepno) {
  if (stepno == -1)
    setUpScore(c);
  else if (stepno >= 1 && stepno < c.items.ChestAnimSteps)
    countUpStep(c);
  else
    finalScore(c);
  c.main().LbProp.ZOrder(0);
}

void TimerProp_Timer(Client& c) {
  ItemsState& it = c.items;
  MainForm& m = c.main();
  // Off at the start, since the slides below pump events and the timer must not fire into its own
  // handler. The branches that go on switch it back on.
  m.TimerProp.setEnabled(false);
  if (IsSet(it.PropLabelTimed) && !IsSet(it.ChestAnimOn)) {
    // A timed label that has run out is cleared, and the timer stays off.
    if (++it.PropLabelTicks[0] >= it.PropLabelTicks[1]) {
      m.LbProp.Caption.clear();
      m.LbProp.Visible = false;
      it.PropLabelTicks[0] = 0;
      it.PropLabelTimed = 0;
      return;
    }
  }
  if (!IsSet(it.ChestAnimOn)) {
    m.TimerProp.setEnabled(true);
    return;
  }
  if (++it.ChestAnimStep < it.ChestAnimSteps) {
    ShowPropScore(c, it.ChestAnimStep);
    m.TimerProp.setEnabled(true);
    return;
  }
  it.ChestAnimOn = 0;
  it.ChestAnimStep = 0;
  ShowPropScore(c, it.ChestAnimSteps);
  if (loaded(c)) it.PropObject->ShowGif(1, false);
  // A slide that ends because the player left the table ends the pick: no report follows.
  if (it.ChestPicks[0] != -1) {
    if (!MoveBao(c, it.ChestPicks[0], false, 0)) return;
  } else {
    for (std::int16_t s = 1; s <= 3; ++s)
      if (it.ChestPicks[static_cast<std::size_t>(s)] != -1 && !MoveBao(c, it.ChestPicks[static_cast<std::size_t>(s)], false, s))
        return;
  }
  // The report waits until the slides are over. The plug-in is tested again after it because it
  // may no longer be loaded.
  Suanfen(c);
  if (!loaded(c)) return;
  it.PropObject->InitShowNext(false);
  SleepSeconds(c, 1);
  m.LbProp.Visible = false;
}

// In state 2 a click chooses the chest with that slot number; in other states it takes the images
// away.
void ImgProp_Click(Client& c, int index) {
  ItemsState& it = c.items;
  MainForm& m = c.main();
  if (it.PropState == 2) {
    // Ignores further clicks once a pick has been made.
    if (IsSet(it.PropUseBusy)) return;
    it.PropUseBusy = -1;
    PlayBaoXiang(c, static_cast<std::int16_t>(index));
    return;
  }
  // Images above 0 are unloaded, passing over gaps in the numbering; image 0 stays loaded and is
  // just hidden and disabled.
  for (int i = m.ImgProp.UBound(); i >= 1; --i)
    if (m.ImgProp.exists(i)) m.ImgProp.Unload(i);
  m.ImgProp(0).Visible = false;
  m.ImgProp(0).Enabled = false;
}

void Bank_Click(Client& c) {
  if (loaded(c)) c.items.PropObject->setbankstate(0);
}

void Bank_MouseMove(Client& c) {
  // The hover picture is loaded once and not again on each mouse move, until BankHoverShown is
  // cleared.
  if (IsSet(c.win.BankHoverShown)) return;
  LoadGifPicture(c, kBankHoverPicture, "GIF", c.main().Bank);
  c.win.BankHoverShown = -1;
}

// The handlers keep a reference to the Client, so it must live as long as these controls can raise
// events.
void WireItemControls(Client& c, MainForm& m) {
  m.TimerProp.OnTimer = [&c] { TimerProp_Timer(c); };
  m.ImgProp(0).Click = [&c](int index) { ImgProp_Click(c, index); };
  m.Bank.Click = [&c](int) { Bank_Click(c); };
  m.Bank.MouseMove = [&c](int, const rt::MouseArgs&) { Bank_MouseMove(c); };
}
