/*
 * Applies a confirmed claim to the table. ApplyAction turns the seat into a relative one, checks
 * the claim, sets the meld tile sizes and hands over by kind to a chow or pong, a kong, an added
 * kong or a win. The own seat and the other seats take different paths, but a new meld moves
 * HandStart and MeldEnd on by three slots in both. A stacking pass closes every claim.
 */
#include "moves/ConfirmedClaims.h"

#include "state/Client.h"
#include "moves/ClaimBubble.h"
#include "moves/KongTable.h"
#include "moves/MoveChecks.h"
#include "moves/MoveHelpers.h"
#include "moves/OtherMelds.h"
#include "moves/OwnMelds.h"
#include "moves/WinMarking.h"
#include "table/TileModel.h"

namespace {

// Three slots go to the meld whatever the claim, but the hand loses only its own tiles. With
// handDelta -2, 13 tiles become 11 and the hand begins three slots later.
void Advance(PlayerRecord& r, int handDelta) {
  r.HandCount = static_cast<std::int16_t>(r.HandCount + handDelta);
  r.HandStart = static_cast<std::int16_t>(r.HandStart + 3);
  r.MeldEnd = static_cast<std::int16_t>(r.MeldEnd + 3);
}

void ChowOrPong(Client& c, std::int16_t kind, int p, std::array<std::int16_t, 3>& tiles) {
  TableState& t = c.table;
  PlayerRecord& r = t.Players[p];
  if (p == 0) {
    if (kind == 4) {
      LayOwnChow(c, t.ChowChoices[0], t.ChowChoices[1], tiles);
    } else {
      LayOwnPong(c, tiles);
    }
    Advance(r, -2);
    return;
  }
  int e = r.MeldEnd, s = r.HandStart, n = r.HandCount;
  SlotAt(r, e - 2) = SlotAt(r, s);
  SlotAt(r, e - 1) = SlotAt(r, s + 1);
  SlotAt(r, e).Image = t.LastDiscardImage;
  if (kind == 8) {
    for (int i = 0; i < 3; ++i) {
      SlotAt(r, e - 2 + i).State = slot::Pong;
      SlotAt(r, e - 2 + i).Tile = tiles[i];
    }
  }
  // Two tiles left the hand but its start moves by three, so the third tile is carried to the free
  // slot past the end. With s = 1 and n = 13, slots 1 and 2 go to the meld, slot 3 moves to 14,
  // and the hand is slots 4 to 14, 11 tiles.
  SlotAt(r, s + n) = SlotAt(r, s + 2);
  r.HandCount = static_cast<std::int16_t>(n - 2);
  r.HandStart = static_cast<std::int16_t>(s + 3);
  // The layout gets the old meld end e, so MeldEnd moves on only afterwards.
  LayOtherChowPong(c, p, e, tiles);
  r.MeldEnd = static_cast<std::int16_t>(e + 3);
}

// The three-dragons set as the own seat lays it: only when it was chosen as a special set.
bool DragonSet(const Client& c, int p, const std::array<std::int16_t, 3>& tiles) {
  const TableState& t = c.table;
  if (!IsDragonSet(tiles)) return false;
  // For the own seat this reads the two choices that Kong sets back to -1 at its end, so it must
  // be asked before that reset.
  return p != 0 || t.WindKongChoice != -1 || t.DragonKongChoice != -1;
}

void Kong(Client& c, std::int16_t kind, int p, std::array<std::int16_t, 3>& tiles) {
  TableState& t = c.table;
  PlayerRecord& r = t.Players[p];
  // A kong is followed by its replacement draw from the wall back; the three-dragons set takes
  // no replacement (its seat discards next), so the next draw is a turn's draw from the front,
  // in the onlooker view as well.
  if (!(kind == 32 && DragonSet(c, p, tiles))) t.DrawFromFront = 0;
  t.CentreTakenByKong = -1;
  int e = r.MeldEnd;
  if (p != 0) TakeKongFromHand(c, p, kind);
  SizeKongImages(c, p, e);
  if (p != 0) {
    LayOtherKong(c, p, e, kind, tiles);
    if (kind == 32 && IsDragonSet(tiles)) {
      t.CentreTakenByKong = 0;
    } else if (kind == 32) {
      r.HandCount = static_cast<std::int16_t>(r.HandCount - 1);
    }
    r.MeldEnd = static_cast<std::int16_t>(e + 3);
    return;
  }
  if (kind == 16) {
    LayOwnExposedKong(c, t.KongChoices[0], tiles);
    // Three hand tiles join the claimed one, so 13 tiles become 10.
    Advance(r, -3);
    return;
  }
  LayOwnConcealedKong(c, t.KongChoices[0], tiles);
  t.WindKongChoice = -1;
  t.DragonKongChoice = -1;
  Advance(r, -4);
}

// The tile joins a meld already on the table, so HandStart and MeldEnd stay put. Another seat
// gives up its last hand slot, which passes through slot e - 2, the same slot SendAddedKong uses
// for the own seat.
void AddedKong(Client& c, int p, std::array<std::int16_t, 3>& tiles) {
  TableState& t = c.table;
  PlayerRecord& r = t.Players[p];
  t.DrawFromFront = 0;
  t.CentreTakenByKong = -1;
  int e = r.MeldEnd;
  if (p != 0) {
    int last = r.HandStart + r.HandCount - 1;
    SlotAt(r, e - 2) = SlotAt(r, last);
    std::int16_t image = SlotAt(r, e - 2).Image;
    // A negative image index means there is no picture to hide.
    if (image >= 0) Tile(c, image).Visible = false;
    t.LastDiscardImage = image;
    // The added kong's answer carries its tile in the third value only, hence tiles[2].
    t.LastDiscardTile = tiles[2];
    r.HandCount = static_cast<std::int16_t>(r.HandCount - 1);
  }
  LayAddedTile(c, p, e, tiles);
}

}  // namespace

void ApplyAction(Client& c, std::int16_t kind, std::uint8_t seat, std::array<std::int16_t, 3>& tiles) {
  int p = RelativeSeat(c, seat);
  CheckClaim(c, kind, p, tiles);
  SetSideSizes(c, kMeldTileWidths, kMeldTileHeights);
  // Recorded before the switch, while MeldEnd and the hand still stand as they did before the
  // kong.
  if (kind == 16 || kind == 32 || kind == 64) RecordKong(c, kind, p, tiles);
  // The own seat is left out because the bubble index p - 1 would be -1.
  if (p != 0) ShowClaimBubble(c, kind, p, tiles);
  switch (kind) {
    case 4:
    case 8: ChowOrPong(c, kind, p, tiles); break;
    case 16:
    case 32: Kong(c, kind, p, tiles); break;
    case 64: AddedKong(c, p, tiles); break;
    case 128: MarkWin(c, p); break;
    default: break;
  }
  FinalStackingPass(c, p, kind);
}
