/*
 * Finds where each tile image is by setting the player records against the wall pointers and the
 * images' positions. check replays both wall pointers from where start stored them to learn which
 * images were drawn, counts the slots that hold each one, and looks for the rest by size and
 * place. start must therefore run once per hand, before the first draw. checkShape needs no start,
 * since it reads only the records and their bounds. Both gather what is wrong into one string and
 * go on, so a single step can report several faults.
 */
#include "TileInvariant.h"

#include <array>
#include <cmath>
#include <sstream>

#include "state/Client.h"

namespace movestest {

namespace {

constexpr std::array<int, 4> kRowW{36, 48, 30, 48}, kRowH{50, 35, 36, 35};

bool near(double a, double b) { return std::fabs(a - b) < 0.01; }

// The places of the first four rows of each seat at scale 1 (the discard-row table).
bool AtRowPlace(int s, const rt::Image& img) {
  if (!near(img.Width, kRowW[s]) || !near(img.Height, kRowH[s])) return false;
  for (int row = 0; row < 4; ++row) {
    for (int k = 0; k < 8; ++k) {
      double x = 0, y = 0;
      switch (s) {
        // For example, the third tile of the second row (k = 2, row = 1) lies at 358 + 72 = 430,
        // 438 - 32 = 406.
        case 0: x = 358 + 36 * k, y = 438 - 32 * row; break;
        case 1: x = 287 - 5 * k + 43 * row, y = 238 + 18 * k; break;
        case 2: x = 635 - 30 * k, y = 238 + 22 * row; break;
        default: x = 758 - 5 * k - 43 * row, y = 438 - 18 * k; break;
      }
      if (near(img.Left, x) && near(img.Top, y)) return true;
    }
  }
  return false;
}

// At most one seat can match: only seats 1 and 3 share a size, and their places lie apart, x from
// 252 to 416 against 594 to 758.
int RowSeat(const rt::Image& img) {
  for (int s = 0; s < 4; ++s)
    if (AtRowPlace(s, img)) return s;
  return -1;
}

// A meld tile that no slot holds (a kong's fourth tile, an added tile): own meld size 45 x 60
// (45 x 56 for the watched seat of the onlooker view), the others' 45 x 35 and 34 x 40; at the
// hand end also a winning tile beside a hand, at the own
// hand size 48 x 78 or the revealed sizes.
bool AtMeldSize(const rt::Image& img) {
  // No entry equals a row size, so a tile of row size that lies off its row place is not taken for
  // a meld tile. Only the size is compared here, not the position.
  static const std::array<std::array<int, 2>, 7> sizes{{{45, 60}, {45, 56}, {45, 35}, {34, 40}, {36, 39}, {48, 60}, {48, 78}}};
  for (const auto& s : sizes)
    if (near(img.Width, s[0]) && near(img.Height, s[1])) return true;
  return false;
}

bool AtCentre(Client& c, const rt::Image& img) {
  double w = c.main().tableWidth(), h = c.main().tableHeight();
  return std::fabs(img.Left + img.Width / 2 - w / 2) < 20 && std::fabs(img.Top + img.Height / 2 - h / 2) < 20;
}

// The back is drawn in pairs, even place first: from 38 to 39, then 39 + 133 = 172, which wraps to
// 36, then 37. A step that lands on the indicator takes the place after it; an indicator of -2
// matches no place.
int AdvanceBack(int pos, int indicator) {
  pos = (pos + (pos % 2 == 0 ? 1 : 133)) % 136;
  return pos == indicator ? indicator + 1 : pos;
}

// Concealed tiles a seat shows: its count, and at the hand end also the tiles already revealed
// (the reveal lowers the count by one per tile it stores).
int ConcealedCount(const Client& c, int p) {
  const PlayerRecord& r = c.table.Players[p];
  // A hand of ten with four tiles revealed has HandCount 6 and n = 4, so its ten slots still count
  // as held. Seat 0 uses its plain count.
  int n = 0;
  while (p > 0 && n < 14 && c.table.RevealedTiles[p][n] != 0) ++n;
  return r.HandCount + n;
}

}  // namespace

std::string TileLedger::checkShape(const Client& c) {
  const TableState& t = c.table;
  std::ostringstream err;
  std::array<int, 136> holders{};
  // A meld slot may hold no image (a meld a restore laid in part); a hand slot always holds one.
  auto hold = [&](int p, int k, bool hand = true) {
    int image = t.Players[p].Slots[static_cast<std::size_t>(k)].Image;
    if (!hand && image == -1) return;
    // The range test guards the index into holders. Comparing with 2 reports a shared image once,
    // at its second holder.
    if (image < 0 || image > 135) err << "seat " << p << " slot " << k << " holds no image (" << image << "); ";
    else if (++holders[static_cast<std::size_t>(image)] == 2) err << "image " << image << " is held by two slots; ";
  };
  for (int p = 0; p < 4; ++p) {
    const PlayerRecord& r = t.Players[p];
    // The bounds are tested before the walk, so a bad hand is reported instead of being read
    // outside the slots.
    if (r.HandStart < 0 || r.HandCount < 0 || r.HandStart + r.HandCount > kSlots)
      err << "seat " << p << " hand " << r.HandStart << " + " << r.HandCount << " lies outside the slots; ";
    else
      for (int k = r.HandStart; k < r.HandStart + r.HandCount; ++k) hold(p, k);
    // The last meld slot is MeldEnd - 3, so the highest end allowed, kSlots + 2, still names the
    // last slot. Stopping at HandStart keeps a hand slot from being counted twice.
    if (r.MeldEnd < 0 || r.MeldEnd > kSlots + 2) err << "seat " << p << " meld end " << r.MeldEnd << "; ";
    else
      for (int k = p == 0 ? 1 : 2; k <= r.MeldEnd - 3 && k < kSlots && k < r.HandStart; ++k) hold(p, k, false);
  }
  auto inWall = [](int v) { return v >= 0 && v < kWallSize; };
  if (!inWall(t.WallFront) || !inWall(t.WallBack)) err << "wall pointers " << t.WallFront << ", " << t.WallBack << "; ";
  if (t.LastDiscardImage < -1 || t.LastDiscardImage >= kWallSize) err << "last discard image " << t.LastDiscardImage << "; ";
  if (t.Seat3RiverCount < 0 || t.Seat3RiverCount > static_cast<int>(t.Seat3RiverImages.size()))
    err << "right-seat list count " << t.Seat3RiverCount << "; ";
  // Entry 0 is the count of the entries after it, so it must stay below the array size.
  if (c.table.SpecialKongDraws[0] >= c.table.SpecialKongDraws.size()) err << "special kong draws " << int{c.table.SpecialKongDraws[0]} << "; ";
  if (c.table.DubaoTiles[0] < 0 || c.table.DubaoTiles[0] >= static_cast<int>(c.table.DubaoTiles.size()))
    err << "dubao tiles " << c.table.DubaoTiles[0] << "; ";
  return err.str();
}

void TileLedger::start(const Client& c) {
  frontStart_ = c.table.WallFront;
  backStart_ = c.table.WallBack;
}

std::string TileLedger::check(Client& c, int mustDiscard) const {
  const TableState& t = c.table;
  std::ostringstream err;
  std::array<bool, 136> drawn{};
  // A wall place is also its image number. WallFront is the next tile to draw and is not marked;
  // equal pointers mean nothing was drawn. The limit n ends the walk if the pointer is never met.
  for (int pos = frontStart_, n = 0; pos != t.WallFront && n < 136; pos = (pos + 1) % 136, ++n) drawn[pos] = true;
  for (int pos = backStart_, n = 0; pos != t.WallBack && n < 136; pos = AdvanceBack(pos, t.IndicatorPos), ++n) {
    if (drawn[pos]) err << "image " << pos << " drawn from the front and the back; ";
    drawn[pos] = true;
  }

  std::array<int, 136> claims{};
  std::array<bool, 136> inHand{};
  auto claim = [&](int p, int k, bool hand) {
    int image = t.Players[p].Slots.at(k).Image;
    if (image < 0 || image > 135) {
      err << "seat " << p << " slot " << k << " holds no image; ";
      return;
    }
    ++claims[image];
    inHand[image] = inHand[image] || hand;
  };
  for (int p = 0; p < 4; ++p) {
    const PlayerRecord& r = t.Players[p];
    int count = ConcealedCount(c, p);
    if (r.HandStart + count > kSlots) err << "seat " << p << " hand runs past slot 18; ";
    for (int k = r.HandStart; k < r.HandStart + count && k < kSlots; ++k) claim(p, k, true);
    for (int k = p == 0 ? 1 : 2; k <= r.MeldEnd - 3; ++k) claim(p, k, false);
  }

  std::array<int, 4> rowTiles{};
  for (int i = 0; i < 136; ++i) {
    const rt::Image& img = c.main().MJ_Image(i);
    if (!drawn[i]) {
      if (claims[i] != 0) err << "wall image " << i << " is held by a slot; ";
      if (i == t.LastDiscardImage) err << "wall image " << i << " is the last discard; ";
      if (!img.Visible) err << "wall image " << i << " is hidden; ";
      continue;
    }
    if (claims[i] > 1) err << "image " << i << " is held by " << claims[i] << " slots; ";
    int row = RowSeat(img);
    if (claims[i] >= 1) {
      // A held image needs no further place; only a concealed one is also barred from lying in a
      // row.
      if (inHand[i] && row >= 0) err << "hand image " << i << " lies in row " << row << "; ";
      continue;
    }
    if (!img.Visible) {
      err << "image " << i << " is lost (hidden, in no place); ";
      continue;
    }
    if (row >= 0) {
      ++rowTiles[row];
      continue;
    }
    if (i == t.LastDiscardImage && AtCentre(c, img)) continue;
    if (AtMeldSize(img)) continue;
    err << "image " << i << " is in no place (" << img.Left << ", " << img.Top << ", " << img.Width << " x "
        << img.Height << "); ";
  }
  for (int e = 0; e < t.Seat3RiverCount; ++e) {
    const rt::Image& img = c.main().MJ_Image(t.Seat3RiverImages[e]);
    if (!AtRowPlace(3, img)) err << "right-seat list entry " << e << " is not in its row; ";
  }
  // The totals are compared only up to 24 row tiles, three full rows of eight.
  if (t.Seat3RiverCount != rowTiles[3] && rowTiles[3] <= 24)
    err << "right-seat list holds " << t.Seat3RiverCount << " of " << rowTiles[3] << " row tiles; ";

  // With -1 no seat matches, so all four must hold 3n + 1 tiles, such as 13 or 10; the seat to
  // discard holds 14, 11, 8, 5 or 2. A value of -2 skips the rule.
  if (mustDiscard >= -1) {
    for (int p = 0; p < 4; ++p) {
      int n = t.Players[p].HandCount;
      bool due = (n + 1) % 3 == 0;
      if (p == mustDiscard && !due) err << "seat " << p << " must discard but holds " << n << "; ";
      if (p != mustDiscard && n % 3 != 1) err << "seat " << p << " holds " << n << " (not 3n + 1); ";
    }
  }
  return err.str();
}

}  // namespace movestest
