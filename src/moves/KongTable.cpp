#include "moves/KongTable.h"

#include "state/Client.h"
#include "table/WallIndicator.h"

namespace {

int rankOf(std::int16_t t) { return t & 15; }
int suitOf(std::int16_t t) { return (t / 16) & 15; }

// Appends a (rank, suit) pair to the block whose count row is `countRow`. A block holds four
// pairs, which is every kong a seat can make; a further one is left out, so that the count
// never names a pair outside its block.
void AddPair(std::array<std::int16_t, 27>& row, int countRow, int rank, int suit) {
  if (row[countRow] >= 4) return;
  int n = ++row[countRow];
  row[countRow + 2 * n - 1] = static_cast<std::int16_t>(rank);
  row[countRow + 2 * n] = static_cast<std::int16_t>(suit);
}

}  // namespace

void RecordKong(Client& c, std::int16_t kind, int p, const std::array<std::int16_t, 3>& tiles) {
  TableState& t = c.table;
  auto& row = t.KongTable[p & 3];
  if (kind == 16) {
    AddPair(row, 0, rankOf(tiles[1]), suitOf(tiles[1]));
  } else if (kind == 32) {
    int suit = suitOf(tiles[1]);
    if (rankOf(tiles[1]) != rankOf(tiles[2])) suit = rankOf(tiles[1]) <= 4 ? 9 : 10;
    AddPair(row, 18, rankOf(tiles[1]), suit);
  } else if (kind == 64) {
    AddPair(row, 9, rankOf(tiles[2]), suitOf(tiles[2]));
  } else {
    return;
  }
  ++t.KongCount;
  if (t.KongCount % 2 != 0) return;
  ShiftWallTiles(c, static_cast<std::int16_t>(t.WallTailPos / 34), 2, t.WallTailPos);
  t.WallTailPos = static_cast<std::int16_t>((t.WallTailPos - 2 + 136) % 136);
}
