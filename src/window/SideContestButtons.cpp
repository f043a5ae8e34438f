/*
 * Sends the player's answers to two table votes and keeps the hover pictures of their buttons. A
 * click clears the open offer, hides the countdown and sends one command. Hovering is tracked in
 * c.win: BetHover holds the challenge button's index plus one, with 0 for none, while the kong
 * vote has one flag per button that is set as long as its normal picture shows. After a hover, the
 * matching reset function has to run before that hover picture is loaded again.
 */
#include "window/SideContestButtons.h"

#include "state/Client.h"
#include "wire/Protocol.h"
#include "wire/Codec.h"
#include "moves/MoveHelpers.h"
#include "table/PictureTables.h"
#include "window/PopupWindows.h"

namespace {

constexpr int kHuangGang = 452, kHuangGangHover = 453, kBuHuangGang = 454, kBuHuangGangHover = 455;

// Entries 0 to 3 are normal pictures and 4 to 7 their hover pictures in the same order. Button 0
// owns two of each, chosen by ChallengeOffersToMe (0 and 4, or 1 and 5); button 1 uses 2 and 6,
// button 2 uses 3 and 7.
void showChallengePicture(Client& c, int button, int entry) {
  LoadGifPicture(c, PictureId(c.table.pics.ChallengePictureIds[static_cast<std::size_t>(entry)]), "GIF",
                 c.main().operZ(button));
}

void hideCountdown(Client& c) {
  c.main().Number.Visible = false;
  c.main().Time_Img.Visible = false;
}

}  // namespace

void DealerChallengeClick(Client& c, int index) {
  HideChatWindows(c);
  if (!IsSet(c.table.AtTable)) return;
  // Copied before it is cleared, because a pass still names the offer it declines: kind 1 sends 2,
  // kind 2 sends 6, and another kind sends 0.
  std::int16_t kind = c.win.ChallengeOfferKind;
  c.win.ChallengeOfferKind = 0;
  hideCountdown(c);
  switch (index) {
    case 0:
      if (c.win.ChallengeOffersToMe == 1) PlayOwnVoice(c, "34.wav");
      if (c.win.ChallengeOffersToMe == 2) PlayOwnVoice(c, "35.wav");
      SendOwnCommand(c, CmdDealerChallengeAnswer, {0, 2, 0, 1});
      break;
    case 1:
      PlayOwnVoice(c, "36.wav");
      SendOwnCommand(c, CmdDealerChallengeAnswer, {0, 6, 0, 1});
      break;
    case 2:
      SendOwnCommand(c, CmdDealerChallengeAnswer, {0, static_cast<std::int16_t>(kind == 1 ? 2 : kind == 2 ? 6 : 0), 0, 0});
      break;
    default:
      return;
  }
  MainForm& m = c.main();
  for (int i = 0; i <= 2; ++i) {
    m.operZ(i).Visible = false;
    m.operZ(i).Enabled = false;
  }
}

void DealerChallengeHover(Client& c, int index) {
  if (c.win.BetHover != 0 || index < 0 || index > 2) return;
  c.win.BetHover = static_cast<std::int16_t>(index + 1);
  if (index == 0) {
    if (c.win.ChallengeOffersToMe == 1) showChallengePicture(c, 0, 4);
    if (c.win.ChallengeOffersToMe == 2) showChallengePicture(c, 0, 5);
    return;
  }
  showChallengePicture(c, index, index + 5);
}

void ResetChallengeHover(Client& c) {
  if (c.win.BetHover == 0) return;
  if (c.win.BetHover == 1) {
    if (c.win.ChallengeOffersToMe == 1) showChallengePicture(c, 0, 0);
    if (c.win.ChallengeOffersToMe == 2) showChallengePicture(c, 0, 1);
  } else if (c.win.BetHover == 2 || c.win.BetHover == 3) {
    // BetHover is one above the button's index, which is also the number of its normal picture: 3
    // puts entry 3 back on operZ(2).
    showChallengePicture(c, c.win.BetHover - 1, c.win.BetHover);
  }
  c.win.BetHover = 0;
}

void KongVoteClick(Client& c, int vote) {
  MainForm& m = c.main();
  m.imgHuangGang.Visible = false;
  m.imgBuHuangGang.Visible = false;
  c.win.CountdownSeconds = c.win.TurnSeconds;
  hideCountdown(c);
  c.win.DrawnKongVote = 0;
  SendOwnCommand(c, CmdDrawKongVoteAnswer, {0, 0, 0, static_cast<std::int16_t>(vote)});
}

void KongVoteHover(Client& c, int vote) {
  // A reference, so that clearing it below changes the flag of the hovered button alone.
  std::int16_t& normal = vote == 1 ? c.win.HuangGangNormal : c.win.BuHuangGangNormal;
  if (!IsSet(normal)) return;
  normal = 0;
  LoadGifPicture(c, vote == 1 ? kHuangGangHover : kBuHuangGangHover, "GIF",
                 vote == 1 ? c.main().imgHuangGang : c.main().imgBuHuangGang);
}

void ResetKongVoteHover(Client& c) {
  if (!IsSet(c.win.HuangGangNormal)) {
    c.win.HuangGangNormal = -1;
    LoadGifPicture(c, kHuangGang, "GIF", c.main().imgHuangGang);
  }
  if (!IsSet(c.win.BuHuangGangNormal)) {
    c.win.BuHuangGangNormal = -1;
    LoadGifPicture(c, kBuHuangGang, "GIF", c.main().imgBuHuangGang);
  }
}
