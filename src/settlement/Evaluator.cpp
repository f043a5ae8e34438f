/*
 * Scores the own hand one suit at a time on count tables kept in the client state. CountHandTiles
 * fills the tables from the hand slots; EvaluateSuit then takes out up to five melds at 1000
 * points apiece and adds a score, often negative, for the tiles left. Tiles taken out move from
 * the counts to the used table, which the leftover scores read, so the melds must be removed
 * first.
 */
#include "settlement/Evaluator.h"

#include <cstdlib>

#include "state/Client.h"
#include "table/TileModel.h"

namespace {

constexpr int kMeldPasses = 5;
constexpr int kNoCandidate = -1;

// Meld bits of a candidate rank.
constexpr int kChowDown = 1, kChowAround = 2, kChowUp = 4, kPong = 8;

// One suit's rows of the tables, indexed by rank 1..9 (rank 0 and 10 read as empty).
struct SuitView {
  // These are references into the client's tables, so takeOut changes the shared counts. Only C
  // and W accept ranks outside 1..9; the other methods index directly.
  std::array<std::int16_t, 9>& count;
  std::array<std::int16_t, 9>& used;
  std::array<std::int16_t, 9>& weight;
  const std::array<std::int16_t, 9>& seen;

  int C(int k) const { return k >= 1 && k <= 9 ? count[static_cast<std::size_t>(k - 1)] : 0; }
  int U(int k) const { return used[static_cast<std::size_t>(k - 1)]; }
  int W(int k) const { return k >= 1 && k <= 9 ? weight[static_cast<std::size_t>(k - 1)] : 0; }
  int Seen(int k) const { return seen[static_cast<std::size_t>(k - 1)]; }
  void addCount(int k, int n) { count[static_cast<std::size_t>(k - 1)] = static_cast<std::int16_t>(C(k) + n); }
  void setWeight(int k, int w) { weight[static_cast<std::size_t>(k - 1)] = static_cast<std::int16_t>(w); }
  void takeOut(int k) {
    addCount(k, -1);
    used[static_cast<std::size_t>(k - 1)] = static_cast<std::int16_t>(U(k) + 1);
  }
};

// The tile held in the suit that is least tied to its neighbours among those that can form a
// meld, with its meld bits; kNoCandidate when no tile can form one.
int findCandidate(SuitView& v, bool numbered, int& bits) {
  int best = 20000, candidate = kNoCandidate;
  for (int k = 1; k <= 9; ++k) v.setWeight(k, 0);
  for (int i = 1; i <= 9; ++i) {
    if (v.C(i) <= 0) continue;
    // Own copies weigh 3 each, direct neighbours 2 and tiles two ranks away 1. Holding 3, 3, 3, 4,
    // 5 gives weights 12, 11 and 8 for ranks 3, 4 and 5, so the 5 becomes the candidate.
    int w = 3 * v.C(i), b = 0;
    if (numbered) {
      if (i > 2) w += v.C(i - 2);
      if (i > 1) w += 2 * v.C(i - 1);
      if (i < 9) w += 2 * v.C(i + 1);
      if (i < 8) w += v.C(i + 2);
      if (i > 2 && v.C(i - 1) > 0 && v.C(i - 2) > 0) b += kChowDown;
      if (i > 1 && i < 9 && v.C(i + 1) > 0 && v.C(i - 1) > 0) b += kChowAround;
      if (i < 8 && v.C(i + 2) > 0 && v.C(i + 1) > 0) b += kChowUp;
    }
    if (v.C(i) > 2) b += kPong;
    if (b == 0) w = 0;
    v.setWeight(i, w);
    // The strict comparison keeps the lowest rank on a tie.
    if (w > 0 && w < best) {
      best = w;
      candidate = i;
      bits = b;
    }
  }
  return candidate;
}

// Takes out the meld of the candidate whose two other tiles cost the rest of the suit least.
void takeBestMeld(SuitView& v, int i, int bits) {
  struct Meld {
    int bit, first, cost;
  };
  const Meld melds[] = {{kPong, i, 2 * v.W(i)},
                        {kChowUp, i, v.W(i + 1) + v.W(i + 2)},
                        {kChowAround, i - 1, v.W(i - 1) + v.W(i + 1)},
                        {kChowDown, i - 2, v.W(i - 2) + v.W(i - 1)}};
  int best = 20000;
  const Meld* chosen = nullptr;
  for (const Meld& m : melds) {
    // On equal cost the earlier row stays chosen, so a pong goes before a chow.
    if ((bits & m.bit) == 0 || m.cost >= best) continue;
    best = m.cost;
    chosen = &m;
  }
  if (!chosen) return;
  for (int n = 0; n < 3; ++n) v.takeOut(chosen->bit == kPong ? i : chosen->first + n);
}

int honourLeftovers(const SuitView& v) {
  int value = 0;
  for (int i = 1; i <= 7; ++i) {
    if (v.C(i) <= 0) continue;
    // A kind held once loses 100, a kind held more often loses 30 in total, and each copy already
    // taken out gives 50 back. A lone tile with one seen scores -102.
    value += 50 * v.U(i) - 2 * v.Seen(i) - (v.C(i) == 1 ? 100 : 30);
  }
  return value;
}

int numberedLeftovers(const SuitView& v) {
  int value = 0;
  for (int i = 1; i <= 9; ++i) {
    if (v.C(i) <= 0) continue;
    value = value - 56 - 2 * v.Seen(i) - std::abs(i - 5);
    for (int k = 1; k <= 9; ++k) {
      int d = std::abs(k - i);
      if (v.C(k) > 0) {
        // k also meets i itself, at distance 0, where each copy adds 15. A lone unseen 5 thus
        // scores -56 + 15 = -41, and a lone unseen 1 scores -45.
        if (d <= 1) value += (3 * v.C(k) * (10 - d)) / 2;
        else if (d == 2) value += (v.C(k) * (10 - d)) / 2;
        else if (d <= 4) value += (v.C(k) * (10 - d)) / 3;
      }
      if (v.U(k) > 0 && d < 3) value += (v.U(k) * (10 - d)) / 2;
    }
  }
  return value;
}

}  // namespace

void CountHandTiles(Client& c) {
  AiTables& t = c.settle.ai;
  t.AiTileCounts = {};
  t.AiUsedTiles = {};
  PlayerRecord& own = c.table.Players[0];
  for (int i = own.HandStart; i < own.HandStart + own.HandCount && i < kSlots; ++i) {
    if (i < 0) continue;
    HandSlot& s = own.Slots[static_cast<std::size_t>(i)];
    // Masked before the comparisons below, which would otherwise include the high byte.
    s.Tile = static_cast<std::int16_t>(s.Tile & 0xFF);
    if (s.Tile == c.table.WildTile || (c.table.IndicatorTile && s.Tile == *c.table.IndicatorTile)) continue;
    int suit = FlagToIndex(static_cast<std::uint8_t>((s.Tile / 16) & 15));
    int rank = s.Tile & 15;
    if (rank < 1 || rank > 9 || suit > 3) continue;
    ++t.AiTileCounts[static_cast<std::size_t>(suit)][static_cast<std::size_t>(rank - 1)];
  }
}

// Suit index 0 is scored as honours, where only pongs count as melds. For unseen 3, 3, 3, 4, 5 in
// a numbered suit, the chow 3-4-5 goes out for 1000 and the pair of 3s left scores -15, giving
// 985.
std::int16_t EvaluateSuit(Client& c, std::int16_t kind, std::uint8_t tile) {
  AiTables& t = c.settle.ai;
  auto s = static_cast<std::size_t>(FlagToIndex(static_cast<std::uint8_t>((tile / 16) & 15)) & 3);
  int r = tile & 15;
  SuitView v{t.AiTileCounts[s], t.AiUsedTiles[s], t.AiWeights[s], c.table.SeenTiles[s]};
  bool numbered = s > 0;
  bool testTile = kind == 1 && r >= 1 && r <= 9;
  if (testTile) v.addCount(r, -1);
  int value = 0;
  for (int pass = 0; pass < kMeldPasses; ++pass) {
    int bits = 0;
    int candidate = findCandidate(v, numbered, bits);
    if (candidate == kNoCandidate) break;
    takeBestMeld(v, candidate, bits);
    value += 1000;
  }
  value += numbered ? numberedLeftovers(v) : honourLeftovers(v);
  // Puts back the tested copy only; melds taken out stay out of the counts.
  if (testTile) v.addCount(r, 1);
  return static_cast<std::int16_t>(value);
}
