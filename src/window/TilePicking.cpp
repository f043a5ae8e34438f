/*
 * Handles the mouse over the own hand: hovering lifts a tile, moving on lowers it, a press
 * discards it. Whether a tile is lifted is kept nowhere but in its image's Top, which the lifting
 * and the lowering both compare with HandY. DiscardTile checks that a discard is due, closes the
 * turn's prompts and countdown, and then hands the tile's slot on.
 */
#include "window/TilePicking.h"

#include "state/Client.h"
#include "window/InformationForm.h"
#include "table/PictureTables.h"
#include "table/SharedHelpers.h"
#include "table/TileModel.h"
#include "window/ButtonBar.h"
#include "window/ClaimButtons.h"
#include "window/PopupWindows.h"
#include "moves/OwnDiscard.h"
#include "window/SideContestButtons.h"
#include "window/SkinFrame.h"

namespace {

constexpr int kLift = 10;  // pixels, not scaled
constexpr int kHandPointer = 99, kDefaultPointer = 0;

// An exact comparison: a tile moved by another distance than kLift would no longer be found and
// lowered.
bool isRaised(const Client& c, const rt::Image& img) { return img.Top == c.table.Players[0].HandY - kLift; }

// Own hand slots from HandStart, at most to slot 17.
template <class Fn>
void forEachHandSlot(Client& c, Fn fn) {
  // The callback returns true to go on and false to end the walk.
  PlayerRecord& own = c.table.Players[0];
  for (int i = own.HandStart; i < own.HandStart + own.HandCount && i < kSlots; ++i)
    if (i >= 0 && !fn(i, own.Slots[static_cast<std::size_t>(i)])) return;
}

void lowerAllRaised(Client& c) {
  MainForm& m = c.main();
  forEachHandSlot(c, [&](int, HandSlot& s) {
    if (s.Image >= 0 && isRaised(c, m.MJ_Image(s.Image))) m.MJ_Image(s.Image).Top = c.table.Players[0].HandY;
    return true;
  });
}

// The first lifted tile the mouse is not over (the strip below it counts as over) goes down.
void lowerTileLeft(Client& c, double x, double y) {
  PlayerRecord& own = c.table.Players[0];
  // Cuts the stored count itself so that the hand ends at slot 17: with HandStart 5 and HandCount
  // 14 the last slot would be 18, so the count becomes 13.
  if (own.HandStart + own.HandCount - 1 > 17) own.HandCount = static_cast<std::int16_t>(18 - own.HandStart);
  MainForm& m = c.main();
  forEachHandSlot(c, [&](int, HandSlot& s) {
    if (s.Image < 0) return true;
    rt::Image& img = m.MJ_Image(s.Image);
    if (!isRaised(c, img)) return true;
    // The extra kLift below is the strip the tile uncovered by rising; without it a pointer at the
    // tile's lower edge would drop the tile as soon as it rose.
    bool over = x > img.Left && x < img.Left + img.Width && y > img.Top && y < img.Top + img.Height + kLift;
    if (over) return true;
    img.Top = own.HandY;
    return false;
  });
}

void resetBank(Client& c) {
  // The flag keeps the picture from being loaded again on each mouse move.
  if (!IsSet(c.win.BankHoverShown)) return;
  c.win.BankHoverShown = 0;
  LoadGifPicture(c, 450, "GIF", c.main().Bank);
}

}  // namespace

void Pic1_MouseDown(Client& c, int button) {
  HideBoards(c);
  HideChatWindows(c);
  if (button == 2 && c.table.ClaimOffered[4] == 2 && !IsSet(c.table.ClaimAnswered)) ClaimButtonClick(c, 4);
}

void RaiseTile(Client& c, int index) {
  if (IsSet(c.table.DubaoSelect)) return;
  MainForm& m = c.main();
  rt::Image& img = m.MJ_Image(index);
  const PlayerRecord& own = c.table.Players[0];
  bool eligible = img.Top >= own.HandY - kLift && !IsSet(c.win.OnlookerMode) && IsSet(c.win.ButtonLatch[2]) &&
                  MayDiscard(c, static_cast<std::int16_t>(index));
  if (eligible) {
    if (img.MousePointer != kHandPointer) img.MousePointer = kHandPointer;
    // A tile already lifted stays as it is. Otherwise the others go down first, so one tile at
    // most is up.
    if (img.Top == own.HandY) {
      lowerAllRaised(c);
      img.Top = own.HandY - kLift;
    }
  } else if (img.MousePointer != kDefaultPointer) {
    img.MousePointer = kDefaultPointer;
  }
  ResetChallengeHover(c);
}

void LowerTile(Client& c, double x, double y) {
  ResetButtonBarHover(c);
  if (IsSet(c.win.ButtonLatch[2]) && !IsSet(c.win.OnlookerMode) && !IsSet(c.table.DubaoSelect)) lowerTileLeft(c, x, y);
  c.Information.hideIfLoaded();
  resetBank(c);
  ResetChallengeHover(c);
  ResetCaptionButtons(c);
  ResetKongVoteHover(c);
}

void DiscardTile(Client& c, int index) {
  HideChatWindows(c);
  PlayerRecord& own = c.table.Players[0];
  auto image = static_cast<std::int16_t>(index);
  if (c.win.ClaimState == 3 || !IsSet(c.table.AtTable)) return;
  if (!MayDiscard(c, image) || !IsSet(c.table.MustDiscard) || !MustDiscardCount(own.HandCount)) return;
  std::int16_t slot = FindInHand(c, image);
  if (slot < 0) return;

  c.table.ActionReset = 0;
  c.win.ClaimState = 2;
  // Cleared before the discard goes out, so a second press stops at the MustDiscard test above.
  c.table.MustDiscard = 0;
  c.win.TurnCountdownOn = 0;
  c.win.CountdownSeconds = c.win.TurnSeconds;
  c.main().Time_Img.Visible = false;
  c.main().Number.Visible = false;
  SendPassOnce(c);
  CloseClaimButtons(c);
  // DubaoSelect picks the discard mode here, so it is read before ClearDubao runs.
  DiscardFromSlot(c, slot, IsSet(c.table.DubaoSelect) ? 2 : 0);
  ClearDubao(c);
  CountSpecialKongWindow(c);
}
