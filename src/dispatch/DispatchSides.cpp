// The dealer challenge (26) and the draw-game kong vote (27).
#include "state/Client.h"
#include "table/TileModel.h"
#include "wire/Protocol.h"
#include "dispatch/CommandHandlers.h"
#include "dispatch/DispatchCommon.h"
#include "wire/PacketFields.h"
#include "table/PictureTables.h"
#include "table/CountdownClock.h"
#include "sound/Sound.h"

namespace {

int challengePicture(const Client& c, int i) { return PictureId(c.table.pics.ChallengePictureIds[static_cast<std::size_t>(i)]); }

void showOfferClock(Client& c) { ShowCountdownClock(c, c.win.CountdownSeconds); }

void showButton(rt::Image& b) {
  b.Enabled = true;
  b.Visible = true;
  b.ZOrder(0);
}

// The offer count rises before it is tested, so the first offer shows picture 0 on operZ(0), the
// second shows picture 1, and from the third on the function returns with neither button brought
// up. The offer kind, the 160 ticks and the clock are set in all cases.
void challengeOffer(Client& c) {
  MainForm& m = c.main();
  c.win.ChallengeOfferKind = 1;
  c.win.BetHover = 0;
  c.win.ChallengeOfferTicks = 160;
  c.win.ChallengeOffersToMe += 1;
  showOfferClock(c);
  m.operZ(1).Enabled = false;
  m.operZ(1).Visible = false;
  SetPictureId(c, m.operZ(2), challengePicture(c, 3));
  if (c.win.ChallengeOffersToMe > 2) return;
  SetPictureId(c, m.operZ(0), challengePicture(c, c.win.ChallengeOffersToMe == 1 ? 0 : 1));
  showButton(m.operZ(0));
  showButton(m.operZ(2));
}

// Works like challengeOffer but as kind 2, with operZ(1) in place of operZ(0) and no limit on
// repeats. operZ(2) with picture 3 serves both kinds, so ChallengeOfferKind is what tells them
// apart.
void kickOffer(Client& c) {
  MainForm& m = c.main();
  c.win.BetHover = 0;
  c.win.ChallengeOfferKind = 2;
  c.win.ChallengeOfferTicks = 160;
  showOfferClock(c);
  m.operZ(0).Enabled = false;
  m.operZ(0).Visible = false;
  SetPictureId(c, m.operZ(2), challengePicture(c, 3));
  SetPictureId(c, m.operZ(1), challengePicture(c, 2));
  showButton(m.operZ(1));
  showButton(m.operZ(2));
}

// Another seat's declaration: its voice clip (when the sound is on) and its bubble.
void showDeclaration(Client& c, int k, const std::string& clip, int bubble) {
  // Besides keeping the own seat silent, this return keeps the bubble index in range: a caller
  // passing k - 1 would give -1 for seat 0.
  if (k == 0) return;
  if (IsSet(c.win.SoundOn)) {
    PlaySound(c, SeatVoiceFile(c, k, clip), 0);
    SetSoundVolume(c, 3000);
  }
  rt::Image& b = c.main().Speak(k + 2);
  SetPictureId(c, b, PictureId(c.table.pics.BubblePictureIds[static_cast<std::size_t>(bubble)]));
  b.Visible = true;
  b.ZOrder(0);
}

}  // namespace

void OnDealerChallenge(Client& c, CommandRecord& rec) {
  int k = RelativeSeat(c, rec.Seat & 15);
  auto ks = static_cast<std::size_t>(k);
  // Values 1 and 5 are offers and matter only when addressed to the own seat; 0 and 7 are answers,
  // recorded for whichever seat gave them.
  switch (rec.V[1]) {
    case 1:
      if (k == 0) challengeOffer(c);
      return;
    case 5:
      if (k == 0) kickOffer(c);
      return;
    case 0:
      c.win.ChallengeAnswered[ks] = -1;
      c.win.ChallengeBubbleTicks[ks] = 40;
      // An answer other than 1 still counts as given and starts the 40 bubble ticks, but leaves
      // the level as it was.
      if (rec.V[3] != 1) return;
      // Bubble pictures come in threes, one for each other seat: 0 to 2 for a first declaration, 6
      // to 8 for a second, and 3 to 5 for the answer under case 7. Seat 2 declaring twice shows
      // bubble 1, then 7.
      if (c.win.ChallengeLevel[ks] == 1) {
        showDeclaration(c, k, "35.wav", k + 5);
        c.win.ChallengeLevel[ks] = 2;
      } else {
        showDeclaration(c, k, "34.wav", k - 1);
        c.win.ChallengeLevel[ks] = 1;
      }
      return;
    case 7:
      c.win.ChallengeAnswered[ks] = -1;
      c.win.ChallengeBubbleTicks[ks] = 40;
      if (rec.V[3] != 1) return;
      c.win.ChallengeLevel[ks] = 3;
      showDeclaration(c, k, "36.wav", k + 2);
      return;
    default:
      return;
  }
}

void OnDrawKongVote(Client& c, CommandRecord&) {
  LinkState& l = c.link;
  MainForm& m = c.main();
  // State 0 opens the vote and returns; any other state is the outcome, where 1 selects rule 1 and
  // the rest select rule 2.
  int state = At(l.Packet, packet::ValueLow(3));
  if (state == 0) {
    c.win.KongVoteTicks = 160;
    ShowCountdownClock(c, c.win.KongVoteTicks);
    c.win.DrawnKongVote = -1;
    SetPictureId(c, m.imgHuangGang, 452);
    SetPictureId(c, m.imgBuHuangGang, 454);
    c.win.HuangGangNormal = -1;
    c.win.BuHuangGangNormal = -1;
    m.imgHuangGang.Visible = true;
    m.imgBuHuangGang.Visible = true;
    return;
  }
  SetPictureId(c, m.imgShowHuangGang, state == 1 ? 456 : 457);
  m.imgShowHuangGang.Visible = true;
  c.win.DrawnKongRule = state == 1 ? 1 : 2;
}
