// The action prompt (6): the countdown beside the seat whose turn it is and, for the own seat,
// the offered claim buttons; the confirmed claims of any seat (7).
#include "state/Client.h"
#include "wire/Protocol.h"
#include "dispatch/CommandHandlers.h"
#include "dispatch/DispatchCommon.h"
#include "wire/PacketFields.h"
#include "moves/ConfirmedClaims.h"
#include "moves/Side.h"
#include "table/PictureTables.h"
#include "table/TileModel.h"
#include "table/CountdownClock.h"
#include "sound/Sound.h"

namespace {

// CmdClaimPrompt: the tiles of a 独暴 offer and the seconds the prompt's clock counts down.
namespace prompt {
constexpr int DubaoTiles = 16;  // 15 tile codes, one byte each, when V3 = 1 offers the 独暴
constexpr int Countdown = 100;
}  // namespace prompt
// CmdClaim of a win (kind 2): the four hand-type bytes that choose the win's voice.
namespace claim {
constexpr int HandType = 16;
}  // namespace claim

// Bit of the prompt's options, the claim button it enables and that button's normal picture.
struct Offer {
  int bit, button, picture;
};
// Options 0x14 enable button 0 with picture 1 and button 2 with picture 7. The bits 0x10, 0x20 and
// 0x40 share button 2, and 0x02 has no entry, so it is ignored.
constexpr Offer kOffers[] = {{0x01, 4, 13}, {0x04, 0, 1}, {0x08, 1, 4}, {0x10, 2, 7},
                             {0x20, 2, 7},  {0x40, 2, 7}, {0x80, 3, 10}};

void enableButton(Client& c, int button, int pictureEntry) {
  rt::Image& b = c.main().Operation(button);
  b.Enabled = true;
  // A negative entry leaves the button's picture alone; ownPrompt passes -1 for buttons 5 and 6.
  if (pictureEntry >= 0) SetPictureId(c, b, PictureId(c.table.pics.ClaimPictureIds[static_cast<std::size_t>(pictureEntry)]));
}

void showCountdown(Client& c) {
  MainForm& m = c.main();
  // The digits are placed relative to the clock picture, so the clock must have been moved and
  // CountdownSeconds set before this runs.
  m.Number.Move(m.Time_Img.Left + 48 * c.win.ScaleX, m.Time_Img.Top + 5 * c.win.ScaleY);
  ShowCountdownClock(c, c.win.CountdownSeconds);
  c.win.TurnCountdownOn = -1;
  c.win.TurnCountdownTicks = 0;
}

void otherSeatPrompt(Client& c, const CommandRecord& rec) {
  MainForm& m = c.main();
  LinkState& l = c.link;
  int k = RelativeSeat(c, rec.Seat);
  c.win.CountdownSeconds = IsSet(c.win.BossKeyMode) ? 1 : At(l.Packet, prompt::Countdown);
  c.table.OwnPromptOpen = 0;
  double x = c.win.ScaleX, y = c.win.ScaleY;
  if (k == 1) m.Time_Img.Move(m.Host.Left, m.Host.Top + m.Host.Height + 20 * y);
  if (k == 2) m.Time_Img.Move(m.Tou(2).Left - 20 * x, m.Host.Top - 40 * y);
  if (k == 3) m.Time_Img.Move(m.Hexel.Left, m.Hexel.Top + m.Hexel.Height);
}

void ownPrompt(Client& c, const CommandRecord& rec) {
  MainForm& m = c.main();
  LinkState& l = c.link;
  const Packet272& p = l.Packet;
  c.table.ClaimAnswered = 0;
  c.win.ClaimState = 0;
  // Offers left from the previous prompt are dropped before the new ones are marked with 2.
  c.table.ClaimOffered = {};
  int options = rec.V[0] & 0xFF;
  for (const Offer& o : kOffers) {
    if ((options & o.bit) == 0) continue;
    enableButton(c, o.button, o.picture);
    c.table.ClaimOffered[static_cast<std::size_t>(o.button)] = 2;
    // Keeps the whole option value, since button 2 alone does not tell which of its three bits was
    // offered.
    if (o.button == 2) c.table.OfferedKongMask = rec.V[0];
  }
  // Buttons 0 to 4 appear whether offered or not; the loop above has enabled just the offered
  // ones.
  for (int i = 0; i <= 4; ++i) {
    m.Operation(i).Visible = true;
    m.Operation(i).ZOrder(0);
  }
  // True for hands of 2, 5, 8, 11 or 14 tiles, which hold one tile more than a waiting hand: 14 -
  // 2 = 12 divides by 3, while 13 - 2 = 11 does not.
  if ((c.table.Players[0].HandCount - 2) % 3 == 0) c.table.MustDiscard = -1;
  c.table.DubaoSelect = 0;
  if (rec.V[3] == 1) {
    c.table.ClaimOffered[6] = 2;
    enableButton(c, 6, -1);
    m.Operation(6).Visible = true;
    m.Operation(6).ZOrder(0);
    for (std::size_t i = 0; i <= 14; ++i) c.table.DubaoTiles[i] = p[prompt::DubaoTiles + i];
  }
  if (rec.V[2] == 1) {
    c.table.ClaimOffered[5] = 2;
    enableButton(c, 5, -1);
    m.Operation(5).Visible = true;
    m.Operation(5).ZOrder(0);
  }
  if (IsSet(c.table.ShangTaiDone)) {
    // The options 0x01, 0x04 and 0x08 do not count here. An offer of 0x08 alone gets 0 seconds,
    // while 0x80 gets TurnSeconds, or 0 in the fast automatic mode.
    bool worth = rec.V[2] == 1 || (options & 0x80) != 0 || (options & 0x70) != 0;
    c.win.CountdownSeconds = worth ? (IsSet(c.win.FastAutoMode) ? 0 : c.win.TurnSeconds) : 0;
  } else if (IsSet(c.win.BossKeyMode)) {
    c.win.CountdownSeconds = 1;
  } else {
    // A packet value of 0 or 1 is replaced by 8 seconds; from 2 upwards it is used as sent.
    c.win.CountdownSeconds = At(p, prompt::Countdown) < 2 ? 8 : At(p, prompt::Countdown);
  }
  c.table.OwnPromptOpen = -1;
  PlaceOwnClock(c);
}

// The win voice clip from the four hand-type bytes of a win.
std::string winClip(const Client& c, int k, const Packet272& p) {
  // The four bytes are tested by halves, and the first matching line wins, so combinations stand
  // before their parts. The bytes 01 01 11 00 give base "10" and M, pass the two tests on b19 and
  // match the third, for clip "1010"; with the plain M test first they would give "1002".
  int b16 = At(p, claim::HandType), b17 = At(p, claim::HandType + 1), b18 = At(p, claim::HandType + 2),
      b19 = At(p, claim::HandType + 3);
  auto lo = [](int b) { return b & 0x0F; };
  auto hi = [](int b) { return b & 0xF0; };
  bool M = hi(b18) == 0x10 || hi(b18) == 0x20;
  std::string base = lo(b16) == 1 || lo(b16) == 2 ? "10" : "09";
  bool dubao = IsSet(c.table.DubaoSeats[static_cast<std::size_t>(k)]);
  if (lo(b19) == 2 && M) return base + "12";
  if (lo(b19) == 2) return base + "11";
  if (lo(b17) == 1 && M && lo(b18) == 1) return base + "10";
  if (hi(b19) == 0x10 && lo(b17) == 1 && lo(b18) == 1) return base + "09";
  if (lo(b17) == 1 && lo(b18) == 1) return base + "08";
  if (hi(b19) == 0x10 && lo(b18) == 1) return base + "07";
  if (lo(b18) == 1 && M) return base + "06";
  if (hi(b19) == 0x10) return base + "05";
  if (lo(b18) == 1) return base + "04";
  if (M) return base + "02";
  // Reached when none of the tests above matched; these two clips do not use the base.
  if (dubao && hi(b17) == 0x10) return "0002";
  if (dubao) return "0001";
  if (hi(b17) == 0x10) return base + "01";
  return base;
}

void countSeen(Client& c, std::int16_t tile, int n) {
  // Values that are no tile code are skipped, as they would give indexes outside the table. A tile
  // of rank 5 is counted at index 4.
  if (!IsTileCode(tile)) return;
  c.table.SeenTiles[static_cast<std::size_t>(SuitIndex(tile))][static_cast<std::size_t>(Rank(tile) - 1)] +=
      static_cast<std::int16_t>(n);
}

}  // namespace

void OnClaimPrompt(Client& c, CommandRecord& rec) {
  // Both branches set the seconds and settle the clock's place, which showCountdown then reads.
  if ((rec.Seat & 15) != c.table.Players[0].SeatBit)
    otherSeatPrompt(c, rec);
  else
    ownPrompt(c, rec);
  showCountdown(c);
}

void OnClaim(Client& c, CommandRecord& rec) {
  std::array<std::int16_t, 3> tiles = {rec.V[1], rec.V[2], rec.V[3]};
  // An onlooker's claims, wins included, go to the watching display and return before the tile
  // counts and voices below.
  if (IsSet(c.win.OnlookerMode)) {
    WatchShowClaim(c, rec.V[0], rec.Seat, tiles);
    return;
  }
  const Packet272& p = c.link.Packet;
  int kind = rec.V[0];
  if (kind == 2) {
    // A win whose four hand-type bytes are all 0 plays no voice. Kind 2 returns in either case
    // without reaching ApplyAction.
    if (At(p, claim::HandType) == 0 && At(p, claim::HandType + 1) == 0 && At(p, claim::HandType + 2) == 0 &&
        At(p, claim::HandType + 3) == 0)
      return;
    int k = RelativeSeat(c, rec.Seat);
    PlaySound(c, SeatVoiceFile(c, k, winClip(c, k, p) + ".wav"), 0);
    SetSoundVolume(c, 3000);
    return;
  }
  // Counts tiles as seen before the claim is applied: kinds 4 and 8 add one each of V[1] and V[2],
  // kind 16 adds three of V[3], and kind 64 adds one. Other kinds change no count but are still
  // applied.
  if (kind == 4 || kind == 8) {
    countSeen(c, rec.V[1], 1);
    countSeen(c, rec.V[2], 1);
  } else if (kind == 16) {
    countSeen(c, rec.V[3], 3);
  } else if (kind == 64) {
    countSeen(c, rec.V[3], 1);
  }
  ApplyAction(c, static_cast<std::int16_t>(kind), rec.Seat, tiles);
}
