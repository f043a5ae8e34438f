/*
 * Tests a deal or claim against the table state before the move code changes anything. The checks
 * only read, and a failed one throws through refuse, so callers must run them ahead of their first
 * write. CheckDealInto and CheckClaim cover whole moves and are built from the small checks for
 * hands, slots, images and faces.
 */
#include "moves/MoveChecks.h"

#include <algorithm>
#include <string>

#include "state/Client.h"
#include "moves/OtherMelds.h"
#include "runtime/Errors.h"
#include "table/TileModel.h"

namespace {

[[noreturn]] void refuse(const std::string& why) { throw rt::RuntimeFault("tile move refused: " + why); }

// Whether a hand or a meld of any seat holds the image: a wall pointer that a server drove
// past the other end of the wall names a tile already in play.
bool heldBySlot(const Client& c, int image) {
  for (int p = 0; p < 4; ++p) {
    const PlayerRecord& r = c.table.Players[p];
    int end = std::min<int>(r.HandStart + r.HandCount, kSlots);
    for (int k = std::max(p == 0 ? 1 : 2, 0); k < end; ++k) {
      // Slots between the laid melds and the hand are passed over: with MeldEnd 6 and HandStart 7,
      // slots 4 to 6 do not count as held.
      bool meld = k <= r.MeldEnd - 3 && k < r.HandStart;
      if ((meld || k >= r.HandStart) && r.Slots[static_cast<std::size_t>(k)].Image == image) return true;
    }
  }
  return false;
}

}  // namespace

void CheckHand(const PlayerRecord& r, int taking, int adding) {
  if (r.HandStart < 0 || r.HandCount < taking || r.HandStart + r.HandCount + adding > kSlots)
    refuse("hand " + std::to_string(r.HandStart) + " + " + std::to_string(r.HandCount) + " cannot take " +
           std::to_string(taking) + " and add " + std::to_string(adding));
}

void CheckSlotRange(int from, int to) {
  // `to` is inclusive. An empty hand gives to = from - 1, which passes and leaves the caller's
  // loop with nothing to do.
  if (from < 0 || to >= kSlots) refuse("slots " + std::to_string(from) + " to " + std::to_string(to));
}

void CheckInHand(const PlayerRecord& r, int k) {
  if (k < r.HandStart || k >= r.HandStart + r.HandCount || k < 0 || k >= kSlots)
    refuse("slot " + std::to_string(k) + " is not in the hand");
}

void CheckImage(Client& c, int image) {
  if (image < 0 || image >= kWallSize || !c.main().MJ_Image.exists(image))
    refuse("no tile image " + std::to_string(image));
}

void CheckSlotImages(Client& c, const PlayerRecord& r, int from, int to) {
  CheckSlotRange(from, to);
  for (int k = from; k <= to; ++k) {
    std::int16_t image = r.Slots[static_cast<std::size_t>(k)].Image;
    // A negative image marks a slot without a tile image and is accepted.
    if (image >= 0) CheckImage(c, image);
  }
}

void CheckFace(int view, std::int16_t tile) {
  int pic = PictureIndexOf(view, tile);
  if (pic < 0 || pic >= 180) refuse("tile " + std::to_string(tile) + " has no picture");
}

void CheckDealInto(Client& c, int p, std::uint8_t count) {
  const TableState& t = c.table;
  const PlayerRecord& r = t.Players[p];
  if (count < 1 || count > 4) refuse("a deal of " + std::to_string(count) + " tiles");
  CheckHand(r, 0, count);
  CheckSlotImages(c, r, r.HandStart, r.HandStart + r.HandCount - 1);
  bool fromFront = count != 1 || IsSet(t.DrawFromFront);
  for (int n = 0; n < count; ++n) {
    // A deal from the front may run over the end of the wall: with 136 places and WallFront 134,
    // four tiles are 134, 135, 0 and 1.
    int image = fromFront ? (t.WallFront + n) % kWallSize : t.WallBack;
    CheckImage(c, image);
    if (heldBySlot(c, image)) refuse("wall image " + std::to_string(image) + " is already in play");
  }
}

void CheckClaim(Client& c, std::int16_t kind, int p, const std::array<std::int16_t, 3>& tiles, bool watching) {
  const TableState& t = c.table;
  const PlayerRecord& r = t.Players[p];
  int e = r.MeldEnd, s = r.HandStart, n = r.HandCount;
  bool meld = kind == 4 || kind == 8 || kind == 16 || kind == 32 || kind == 64;
  if (!meld) return;
  // A meld goes into the three slots up to MeldEnd, below the hand.
  if (e - 2 < 0 || e > s) refuse("meld end " + std::to_string(e) + " against hand start " + std::to_string(s));
  bool dragons = kind == 32 && IsDragonSet(tiles);
  bool faceUp = kind == 4 || kind == 8 || kind == 16 || dragons;
  // For an added kong, or a concealed one other than the dragons, just element 2 needs a face.
  for (int i = faceUp ? 0 : 2; i < 3; ++i) CheckFace(p, tiles[static_cast<std::size_t>(i)]);
  if (t.LastDiscardImage >= 0) CheckImage(c, t.LastDiscardImage);
  // Tiles that leave the hand: two for a chow or pong, one for an added kong, three for an exposed
  // kong or the dragons, four for the other concealed kongs and the winds.
  int taking = kind == 4 || kind == 8 ? 2 : kind == 64 ? 1 : kind == 16 || dragons ? 3 : 4;
  if (p != 0 || watching) {
    // Chows and pongs also copy a tile to slot S + C.
    CheckHand(r, taking, kind == 4 || kind == 8 ? 1 : 0);
    CheckSlotImages(c, r, e - 2, s + n - 1);
    return;
  }
  // The own view also needs one free slot behind the hand, whatever the kind, so the image check
  // reaches s + n.
  CheckHand(r, taking, 1);
  CheckSlotImages(c, r, e - 2, s + n);
  if (kind == 4) {
    CheckInHand(r, t.ChowChoices[0]);
    CheckInHand(r, t.ChowChoices[1]);
  } else if (kind == 16 || kind == 64) {
    CheckInHand(r, t.KongChoices[0]);
    if (kind == 16) CheckInHand(r, t.KongChoices[0] + 2);
  } else if (kind == 32) {
    // Equal ranks in the first two tiles mean four of a kind, checked by its two end slots.
    // Unequal ranks with a special set on offer select the stored slots: ranks 5 and 6 lead to the
    // dragons, 1 and 2 to the winds.
    bool normal = (tiles[0] & 15) == (tiles[1] & 15) || (t.WindKongChoice == -1 && t.DragonKongChoice == -1);
    if (normal) {
      CheckInHand(r, t.KongChoices[0]);
      CheckInHand(r, t.KongChoices[0] + 3);
    } else if ((tiles[0] & 15) >= 5) {
      for (std::int16_t k : c.moves.DragonKongSlots) CheckInHand(r, k);
    } else {
      for (std::int16_t k : c.moves.WindKongSlots) CheckInHand(r, k);
    }
  }
}
