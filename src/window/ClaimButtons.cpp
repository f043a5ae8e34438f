/*
 * Answers a click on one of the prompt's buttons and puts the buttons back to rest.
 * ClaimButtonClick takes a click only at a table, for an offered button and with no earlier click
 * in work; it raises ClaimState to 2, wipes the offers and runs the handler of that button. The
 * handlers hide buttons and start the chooser or sender of the move. Afterwards pictures and
 * enabling are reset and ClaimState drops to 1, which still turns further clicks away until it is
 * set back to 0.
 */
#include "window/ClaimButtons.h"

#include "state/Client.h"
#include "moves/ClaimSenders.h"
#include "moves/Choosers.h"
#include "moves/MoveHelpers.h"
#include "table/HandSort.h"
#include "table/PictureTables.h"
#include "table/TileModel.h"
#include "moves/OwnDiscard.h"
#include "window/PopupWindows.h"

namespace {

enum Button { Chow = 0, Pong = 1, Kong = 2, Win = 3, Pass = 4, ShangTai = 5, Dubao = 6 };

constexpr int kLift = 10;

// ClaimPictureIds is read with a stride of three per button, so button 2 takes entry 6. The
// callers here pass 0 to 4 only.
void showFirstPicture(Client& c, int button) {
  LoadGifPicture(c, PictureId(c.table.pics.ClaimPictureIds[static_cast<std::size_t>(3 * button)]), "GIF",
                 c.main().Operation(button));
}

void hideButtons(Client& c, std::initializer_list<int> buttons) {
  for (int b : buttons) c.main().Operation(b).Visible = false;
}

// The seconds are refilled from TurnSeconds, not zeroed. TurnCountdownTicks is left alone; the
// pass clears it itself.
void stopCountdown(Client& c) {
  c.win.CountdownSeconds = c.win.TurnSeconds;
  c.win.TurnCountdownOn = 0;
  c.main().Number.Visible = false;
  c.main().Time_Img.Visible = false;
}

void chow(Client& c) {
  c.table.MustDiscard = 0;
  hideButtons(c, {1, 2, 3, 4});
  PlayOwnVoice(c, "01.wav");
  ChooseChow(c, c.table.LastDiscardTile);
  CountSpecialKongWindow(c);
}

void pong(Client& c) {
  c.table.MustDiscard = 0;
  hideButtons(c, {0, 1, 2, 3, 4});
  PlayOwnVoice(c, "02.wav");
  SendPong(c, c.table.LastDiscardTile);
}

void kong(Client& c) {
  c.table.MustDiscard = 0;
  hideButtons(c, {0, 1, 3, 4});
  // The sort has to precede ChooseKong, so that the chooser starts from the sorted hand.
  if (c.table.OfferedKongMask & 0x20) SortHand(c, 0, c.table.Players[0].HandCount);
  ChooseKong(c);
  // Tested after ChooseKong, so a value set by the chooser counts.
  if (c.table.SpecialKongWindow != 1) return;
  c.win.WindKongByDraw = 0;
  c.win.DragonKongByDraw = 0;
}

void win(Client& c) {
  c.table.MustDiscard = 0;
  SendWin(c);
  hideButtons(c, {0, 1, 2, 3, 4});
}

// On another player's discard the countdown ends with the pass; on the own turn it runs on and
// the player still discards.
void pass(Client& c) {
  hideButtons(c, {0, 1, 2, 3, 4, 5, 6});
  // 14 tiles give 12 % 3 = 0, the own turn, and the countdown runs on; 13 tiles give 11 % 3 = 2,
  // so it stops. Melds take tiles in threes and leave the remainder unchanged.
  if ((c.table.Players[0].HandCount - 2) % 3 != 0) {
    stopCountdown(c);
    c.win.TurnCountdownTicks = 0;
  }
  SendPassOnce(c);
}

// The first wild or indicator tile of the hand goes out as 上台. The prompt offers 上台 only
// with such a tile in the hand; should none be there, nothing is discarded and the turn stays
// open for a plain discard.
void shangTai(Client& c) {
  PlayerRecord& own = c.table.Players[0];
  if (!MustDiscardCount(own.HandCount)) return;
  std::int16_t slot = -1;
  for (int i = own.HandStart; i < own.HandStart + own.HandCount && i < kSlots; ++i) {
    if (i < 0 || !IsWildOrIndicator(c, own.Slots[static_cast<std::size_t>(i)].Tile)) continue;
    slot = static_cast<std::int16_t>(i);
    break;
  }
  // Up to here this function has changed nothing, so the countdown keeps running for the plain
  // discard.
  if (slot < 0) return;
  c.table.MustDiscard = 0;
  stopCountdown(c);
  hideButtons(c, {0, 1, 2, 3, 4});
  // The pass answers the prompt before the tile goes out.
  SendPassOnce(c);
  DiscardFromSlot(c, slot, 1);
}

// The tiles listed for 独暴 stand raised; the click on one of them discards it.
void dubao(Client& c) {
  c.table.DubaoSelect = -1;
  hideButtons(c, {0, 1, 2, 3, 4});
  PlayerRecord& own = c.table.Players[0];
  MainForm& m = c.main();
  // Entry 0 holds the count and the tiles follow from entry 1: a count of 3 reads entries 1 to 3.
  // The cap keeps a count larger than the array from reading past its end.
  int listed = std::min<int>(c.table.DubaoTiles[0], static_cast<int>(c.table.DubaoTiles.size()) - 1);
  for (int i = own.HandStart; i < own.HandStart + own.HandCount && i < kSlots; ++i) {
    if (i < 0) continue;
    const HandSlot& s = own.Slots[static_cast<std::size_t>(i)];
    for (int k = 1; k <= listed; ++k) {
      if (s.Tile != c.table.DubaoTiles[static_cast<std::size_t>(k)] || s.Image < 0) continue;
      // Set from HandY and not from the present Top, so raising a tile twice does not lift it
      // further.
      m.MJ_Image(s.Image).Top = own.HandY - kLift;
      break;
    }
  }
}

}  // namespace

// Touches only the controls; the offers and ClaimState stay as they are.
void CloseClaimButtons(Client& c) {
  MainForm& m = c.main();
  for (int i = 0; i <= 4; ++i) {
    m.Operation(i).Enabled = false;
    m.Operation(i).Visible = false;
    showFirstPicture(c, i);
  }
  for (int i : {5, 6}) {
    m.Operation(i).Enabled = false;
    m.Operation(i).Visible = false;
  }
}

void ClaimButtonClick(Client& c, int index) {
  HideChatWindows(c);
  if (index < 0 || index > 6) return;
  if (!IsSet(c.table.AtTable) || c.table.ClaimOffered[static_cast<std::size_t>(index)] < 2 || c.win.ClaimState > 0) return;
  // Raised before a handler runs, so a second click that arrives while it works fails the
  // ClaimState test above.
  c.win.ClaimState = 2;
  c.table.ClaimOffered = {};
  MainForm& m = c.main();
  if (index < 5) showFirstPicture(c, index);
  m.Operation(index).Enabled = false;
  // Pass and 上台 decide for themselves whether the countdown stops, and 独暴 leaves it running.
  if (index < 4) stopCountdown(c);
  SetOwnStandingSize(c);
  c.table.ActionReset = 0;
  switch (index) {
    case Chow: chow(c); break;
    case Pong: pong(c); break;
    case Kong: kong(c); break;
    case Win: win(c); break;
    case Pass: pass(c); break;
    case ShangTai: shangTai(c); break;
    case Dubao: dubao(c); break;
  }
  for (int i = 0; i <= 4; ++i) {
    showFirstPicture(c, i);
    m.Operation(i).Enabled = false;
  }
  for (int i : {5, 6}) {
    m.Operation(i).Enabled = false;
    m.Operation(i).Visible = false;
  }
  c.win.ClaimState = 1;
}
