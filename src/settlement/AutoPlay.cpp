// The plain time-out move and the two judgements of the automatic player.
#include "settlement/AutoPlay.h"

#include "state/Client.h"
#include "settlement/Evaluator.h"
#include "table/PictureTables.h"
#include "table/TableClear.h"
#include "table/TileModel.h"
#include "moves/OwnDiscard.h"

namespace {

// Gives HandStart - 1 for an empty hand, so callers check the range before they index Slots with
// it.
int lastHandSlot(const PlayerRecord& own) { return own.HandStart + own.HandCount - 1; }

}  // namespace

void CloseClaimPrompt(Client& c) {
  MainForm& m = c.main();
  HideClaimButtons(c);
  auto close = [](rt::Image& b) {
    b.Enabled = false;
    b.Visible = false;
  };
  for (int i = 0; i <= 4; ++i) close(m.Gang(i));
  for (int i = 0; i <= 5; ++i) close(m.Chi(i));
}

// Tries each tile in turn: the value of its own suit without it is added to the values of the
// other three suits as they stand, and the highest total wins. On a tie the lower slot is kept.
// When the last slot is out of range the result is 0.
std::int16_t ChooseDiscard(Client& c) {
  PlayerRecord& own = c.table.Players[0];
  int last = lastHandSlot(own);
  if (last < 0 || last >= kSlots) return 0;
  int best = -20000, choice = last;
  for (int i = own.HandStart; i <= last; ++i) {
    std::int16_t tile = own.Slots[static_cast<std::size_t>(i)].Tile;
    if (IsWildOrIndicator(c, tile)) continue;
    int suit = SuitIndex(tile) & 3, total = 0;
    for (int other = 0; other <= 3; ++other) {
      if (other == suit) continue;
      CountHandTiles(c);
      // Rank 1 merely completes a tile code here: with kind 0 only the suit is read from it.
      total += EvaluateSuit(c, 0, static_cast<std::uint8_t>(IndexToFlag(static_cast<std::uint8_t>(other)) * 16 + 1));
    }
    CountHandTiles(c);
    // The count keeps the low byte of every slot; read the tile again.
    total += EvaluateSuit(c, 1, static_cast<std::uint8_t>(own.Slots[static_cast<std::size_t>(i)].Tile));
    if (total > best) {
      best = total;
      choice = i;
    }
  }
  return own.Slots[static_cast<std::size_t>(choice)].Tile;
}

bool AdviseClaim(Client& c, std::int16_t, std::uint8_t tile) {
  c.settle.AiClaimTile = 0;
  int suit = SuitIndex(tile) & 3, rank = Rank(tile);
  if (rank < 1 || rank > 9) return false;
  CountHandTiles(c);
  std::int16_t& held = c.settle.ai.AiTileCounts[static_cast<std::size_t>(suit)][static_cast<std::size_t>(rank - 1)];
  // A pong needs two counted hand tiles of that kind (the wild and indicator tiles are never
  // counted): without them the claim is not worth anything.
  if (held < 2) return false;
  // held refers into the table itself, so the evaluation below sees the pair gone; the recount
  // after it brings the pair back.
  held = static_cast<std::int16_t>(held - 2);
  c.settle.AiClaimTile = static_cast<std::int16_t>(IndexToFlag(static_cast<std::uint8_t>(suit)) * 16 + rank);
  // The 1000 stands for the claimed pong, the same as EvaluateSuit gives for a meld it takes out
  // itself. With just a pair of unseen 5s in a numbered suit, after is 0 + 1000 and before is -26,
  // a gain of 1026.
  int after = EvaluateSuit(c, 3, tile) + 1000;
  CountHandTiles(c);
  int before = EvaluateSuit(c, 0, tile);
  return after - before > 150;
}

void TimeoutTurn(Client& c) {
  CloseClaimPrompt(c);
  SendPassOnce(c);
  PlayerRecord& own = c.table.Players[0];
  int last = lastHandSlot(own);
  if (MustDiscardCount(own.HandCount) && last >= 0 && last < kSlots) {
    c.table.MustDiscard = 0;
    SetOwnLyingSize(c);
    const HandSlot& newest = own.Slots[static_cast<std::size_t>(last)];
    SendDiscard(c, newest.Tile, 0);
    c.table.LastDiscardImage = newest.Image;
    c.table.LastDiscardSeat = 0;
    ShowTile(c, newest.Image, static_cast<std::int16_t>(PictureIndexOf(0, newest.Tile)));
    LayAtCentre(c, newest.Image);
    // The discarded tile is in the last slot, so lowering the count is enough to drop it and no
    // other slot has to move.
    own.HandCount = static_cast<std::int16_t>(own.HandCount - 1);
    CountSpecialKongWindow(c);
  }
  ClearDubao(c);
}
