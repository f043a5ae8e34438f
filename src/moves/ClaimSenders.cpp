#include "moves/ClaimSenders.h"

#include "state/Client.h"
#include "wire/Protocol.h"
#include "moves/MoveHelpers.h"
#include "wire/Codec.h"

namespace {

// A meld tile as the answer carries it: the code with bit 13 set.
std::int16_t Marked(std::int16_t tile) { return static_cast<std::int16_t>((tile & 0x0FFF) | 0x2000); }

PlayerRecord& Own(Client& c) { return c.table.Players[0]; }

// Meld slot MeldEnd - 2 + n takes the whole of hand slot `from`, with the meld's state.
void CopyToMeld(Client& c, int n, int from, std::int16_t state) {
  PlayerRecord& r = Own(c);
  HandSlot& m = SlotAt(r, r.MeldEnd - 2 + n);
  m = SlotAt(r, from);
  m.State = state;
}

void Answer(Client& c, std::int16_t kind, std::int16_t v1, std::int16_t v2, std::int16_t v3) {
  CommandRecord rec;
  rec.Cmd = CmdClaimAnswer;
  rec.Seat = Own(c).SeatBit;
  rec.V = {kind, v1, v2, v3};
  SendCommand(c, rec);
}

// The three meld slots' tiles, in slot order.
void AnswerMeld(Client& c, std::int16_t kind) {
  const PlayerRecord& r = Own(c);
  int e = r.MeldEnd;
  Answer(c, kind, Marked(SlotAt(r, e - 2).Tile), Marked(SlotAt(r, e - 1).Tile), Marked(SlotAt(r, e).Tile));
  c.table.ClaimAnswered = -1;
}

// A meld of one tile three times, the tile of the meld's first slot.
void AnswerSame(Client& c, std::int16_t kind, std::int16_t tile) {
  std::int16_t m = Marked(tile);
  Answer(c, kind, m, m, m);
  c.table.ClaimAnswered = -1;
}

}  // namespace

void SendChow(Client& c, std::int16_t slotA, std::int16_t slotB) {
  CopyToMeld(c, 0, slotA, slot::Chow);
  CopyToMeld(c, 1, slotB, slot::Chow);
  PlayerRecord& r = Own(c);
  SlotAt(r, r.MeldEnd) = {slot::Chow, c.table.LastDiscardTile, c.table.LastDiscardImage};
  AnswerMeld(c, 4);
}

// The pair is the first two neighbouring hand tiles equal to the claimed tile. A hand without
// one (the server offers a pong only on a pair) sends nothing.
void SendPong(Client& c, std::int16_t tile) {
  tile = static_cast<std::int16_t>(tile & 0xFF);
  PlayerRecord& r = Own(c);
  int pair = -1;
  for (int i = r.HandStart; i <= r.HandStart + r.HandCount - 2; ++i) {
    if (SlotAt(r, i).Tile == tile && SlotAt(r, i + 1).Tile == tile) {
      pair = i;
      break;
    }
  }
  if (pair < 0) return;
  CopyToMeld(c, 0, pair, slot::Pong);
  CopyToMeld(c, 1, pair + 1, slot::Pong);
  SlotAt(r, r.MeldEnd) = {slot::Pong, tile, c.table.LastDiscardImage};
  AnswerSame(c, 8, SlotAt(r, r.MeldEnd - 2).Tile);
}

void SendExposedKong(Client& c, std::int16_t s) {
  for (int n = 0; n < 3; ++n) CopyToMeld(c, n, s + n, slot::ExposedKong);
  const PlayerRecord& r = Own(c);
  AnswerSame(c, 16, SlotAt(r, r.MeldEnd - 2).Tile);
}

void SendAddedKong(Client& c, std::int16_t s) {
  CopyToMeld(c, 0, s, slot::AddedKongTile);
  const PlayerRecord& r = Own(c);
  Answer(c, 64, 0, 0, Marked(SlotAt(r, r.MeldEnd - 2).Tile));
  c.table.ClaimAnswered = -1;
}

void SendConcealedKong(Client& c, std::int16_t s) {
  for (int n = 0; n < 3; ++n) CopyToMeld(c, n, s + n, slot::ConcealedKong);
  AnswerSame(c, 32, SlotAt(Own(c), s).Tile);
}

// The four-winds set sends East, South and West; North stays in the hand until the
// confirmation takes it from WindKongSlots(3).
void SendSpecialKong(Client& c, std::int16_t choice) {
  const std::int16_t* slots = nullptr;
  if (choice == c.table.WindKongChoice) {
    slots = c.moves.WindKongSlots.data();
  } else if (choice == c.table.DragonKongChoice) {
    slots = c.moves.DragonKongSlots.data();
  } else {
    return;  // no set has this index: nothing is declared or sent
  }
  c.table.SpecialKongDeclared = 1;
  for (int n = 0; n < 3; ++n) CopyToMeld(c, n, slots[n], slot::ConcealedKong);
  AnswerMeld(c, 32);
}

// The win answer also marks the prompt answered, so no pass path answers the same prompt a
// second time.
void SendWin(Client& c) {
  Answer(c, 128, 0, 0, 0);
  c.table.ClaimAnswered = -1;
}
