/*
 * Finds the kongs the own seat can declare and either sends one or lets the player pick.
 * ChooseKong runs a search for each kind set in OfferedKongMask; the searches append to one
 * Listing, whose running count is the index shared by KongChoices and the Gang pictures. The first
 * entry is sent directly when ClaimState is 3 or when it is the sole candidate; otherwise the
 * pictures are shown and the countdown starts.
 */
#include <array>

#include "state/Client.h"
#include "moves/ClaimSenders.h"
#include "moves/Choosers.h"
#include "moves/MoveHelpers.h"
#include "table/PictureTables.h"
#include "table/TileModel.h"

namespace {

enum class KongKind { Added, Exposed, Concealed };

// `first` keeps the kind of entry 0, because SendFirst needs it to choose the sender and
// KongChoices holds bare slot numbers.
struct Listing {
  int count = 0;
  KongKind first = KongKind::Concealed;
};

// A candidate gets the next chooser index; its picture is loaded into Gang at once (the
// picture array has five places; a further candidate has none).
void AddCandidate(Client& c, Listing& list, KongKind kind, int pictureId) {
  if (list.count == 0) list.first = kind;
  if (list.count < 5) LoadGifPicture(c, pictureId, "GIF", c.main().Gang(list.count));
  ++list.count;
}

int OwnFaceId(const Client& c, std::int16_t tile) {
  return PictureId(c.table.pics.TilePictureIds[PictureIndexOf(4, tile)]);
}

void AddSlotCandidate(Client& c, Listing& list, KongKind kind, int h) {
  // Written before AddCandidate raises the count, so the hand slot and its picture get the same
  // index.
  if (list.count < static_cast<int>(c.table.KongChoices.size()))
    c.table.KongChoices[list.count] = static_cast<std::int16_t>(h);
  AddCandidate(c, list, kind, OwnFaceId(c, SlotAt(c.table.Players[0], h).Tile));
}

void ListAdded(Client& c, Listing& list) {
  const PlayerRecord& r = c.table.Players[0];
  // Slots from MeldEnd - 2 up await the next meld, so the last one laid starts at MeldEnd - 5.
  // With MeldEnd 6 just s = 1 is tested; with MeldEnd 3 there is no meld and the loop does not
  // run.
  for (int s = 1; s <= r.MeldEnd - 5; s += 3) {
    if (SlotAt(r, s).State != slot::Pong) continue;
    for (int h = r.HandStart; h < r.HandStart + r.HandCount; ++h) {
      if (SlotAt(r, h).Tile != SlotAt(r, s).Tile) continue;
      AddSlotCandidate(c, list, KongKind::Added, h);
      break;
    }
  }
}

void ListExposed(Client& c, Listing& list) {
  const PlayerRecord& r = c.table.Players[0];
  std::int16_t d = c.table.LastDiscardTile;
  for (int h = r.HandStart; h <= r.HandStart + r.HandCount - 3; ++h) {
    // Comparing the two ends of a run of three is enough only while equal tiles lie side by side,
    // so the hand must be sorted. ListConcealed relies on the same order for its run of four.
    if (SlotAt(r, h).Tile == d && SlotAt(r, h + 2).Tile == d) {
      AddSlotCandidate(c, list, KongKind::Exposed, h);
      return;
    }
  }
}

// The wild-or-indicator test on the tile's low byte.
bool lowByteIsWildOrIndicator(const Client& c, std::int16_t tile) {
  return IsWildOrIndicator(c, static_cast<std::int16_t>(tile & 0xFF));
}

// The special sets: one each of the four winds, one each of the three dragons. A tile drawn
// after a special set was declared is passed over once, at its first slot.
void ListSpecialSets(Client& c, Listing& list) {
  TableState& t = c.table;
  const PlayerRecord& r = t.Players[0];
  const auto& draws = c.table.SpecialKongDraws;
  std::array<bool, 7> seen{};
  std::array<bool, 5> skipUsed{};
  for (int h = r.HandStart; h < r.HandStart + r.HandCount; ++h) {
    int tile = SlotAt(r, h).Tile & 0xFF;
    bool skipped = false;
    // Element 0 of draws is the number of tiles recorded after it. With one East recorded, a hand
    // with a single East has no wind set, while a second East counts and its slot is the one
    // stored.
    for (std::size_t m = 1; m < draws.size() && m <= draws[0] && !skipped; ++m) {
      if (!skipUsed[m] && tile == draws[m]) skipUsed[m] = skipped = true;
    }
    if (skipped || tile < tiles::East || tile > tiles::WhiteDragon || seen[tile - tiles::East]) continue;
    seen[tile - tiles::East] = true;
    if (tile <= tiles::North) c.moves.WindKongSlots[tile - tiles::East] = static_cast<std::int16_t>(h);
    else c.moves.DragonKongSlots[tile - tiles::RedDragon] = static_cast<std::int16_t>(h);
  }
  if (seen[0] && seen[1] && seen[2] && seen[3]) {
    // A special set takes a chooser index but writes no KongChoices entry; its tiles are found
    // through WindKongSlots or DragonKongSlots instead.
    t.WindKongChoice = static_cast<std::int16_t>(list.count);
    AddCandidate(c, list, KongKind::Concealed, 445);
  }
  if (seen[4] && seen[5] && seen[6]) {
    t.DragonKongChoice = static_cast<std::int16_t>(list.count);
    AddCandidate(c, list, KongKind::Concealed, 446);
  }
}

void ListConcealed(Client& c, Listing& list) {
  TableState& t = c.table;
  const PlayerRecord& r = t.Players[0];
  for (int h = r.HandStart; h <= r.HandStart + r.HandCount - 4; ++h) {
    std::int16_t tile = SlotAt(r, h).Tile;
    if (tile == SlotAt(r, h + 3).Tile && !lowByteIsWildOrIndicator(c, tile)) AddSlotCandidate(c, list, KongKind::Concealed, h);
  }
  // Cleared on each listing, since -1 means that no such set is offered and an old index could be
  // taken for a current one in SendFirst.
  t.WindKongChoice = -1;
  t.DragonKongChoice = -1;
  if (c.table.SpecialKongWindow != 0) ListSpecialSets(c, list);
}

void SendFirst(Client& c, KongKind kind) {
  const TableState& t = c.table;
  switch (kind) {
    case KongKind::Added: SendAddedKong(c, t.KongChoices[0]); return;
    case KongKind::Exposed: SendExposedKong(c, t.KongChoices[0]); return;
    case KongKind::Concealed:
      // Index 0 means that the special set is the first entry. If an ordinary concealed kong was
      // listed before the winds, WindKongChoice is 1 and KongChoices[0] is sent.
      if (t.WindKongChoice == 0) {
        SendSpecialKong(c, t.WindKongChoice);
      } else if (t.DragonKongChoice == 0) {
        SendSpecialKong(c, t.DragonKongChoice);
      } else {
        SendConcealedKong(c, t.KongChoices[0]);
      }
      return;
  }
}

void ShowKongPictures(Client& c, int count) {
  MainForm& m = c.main();
  for (int i : {0, 1, 3, 4}) m.Operation(i).Visible = false;
  for (int i = 0; i < count && i < 5; ++i) {
    rt::Image& pic = m.Gang(i);
    pic.Height = 0.8 * c.table.SideTileHeight[0];
    pic.Width = 0.8 * c.table.SideTileWidth[0];
    // Height is already scaled here, so the pictures climb by 0.64 of a tile height: for a height
    // of 60 each is 48 high and starts 38.4 above the one before, covering its top edge.
    pic.Top = m.Operation(0).Top - 0.8 * pic.Height * i;
    pic.Left = m.Operation(3).Left;
    pic.Visible = true;
    pic.ZOrder(0);
    pic.Enabled = true;
  }
  StartChoiceCountdown(c);
}

}  // namespace

void ChooseKong(Client& c) {
  std::int16_t mask = c.table.OfferedKongMask;
  Listing list;
  if (mask & 0x40) ListAdded(c, list);
  if (mask & 0x10) ListExposed(c, list);
  if (mask & 0x20) ListConcealed(c, list);
  if (c.win.ClaimState == 3) {
    if (list.count > 0) SendFirst(c, list.first);
    return;
  }
  if (list.count == 1) {
    PlayOwnVoice(c, "03.wav");
    c.main().Operation(2).Visible = false;
    SendFirst(c, list.first);
    return;
  }
  ShowKongPictures(c, list.count);
}
