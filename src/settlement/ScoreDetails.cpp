/*
 * Turns the score, kong and challenge tables into text lines appended to the four seats'
 * scoreboard lists. The Details record carries the dealer's seat and the dealer factor through all
 * passes. The challenge pass must come before the amounts, because it sets the flag that the
 * factor is computed from. Kong and discard items go through payment(), which writes one line to
 * every seat, so the lists stay level across the columns. Two tables are changed on the way:
 * KickFlag, and the pending marks in row 51 of the score table.
 */
#include "settlement/ScoreDetails.h"

#include <cmath>
#include <string>

#include "state/Client.h"
#include "settlement/ScoreForm.h"
#include "runtime/Vb.h"
#include "table/TileModel.h"

namespace {

// The terms every amount of one report shares, and the lists the lines go to.
struct Details {
  Client& c;
  ScoreForm& score;
  int dealer = 0;
  double kick = 2;  // 2, or 4 when the dealer answered with 庄踹

  std::array<std::int32_t, 53>& rows(int s) { return c.settle.ScoreTable[static_cast<std::size_t>(s)]; }
  // Returned as a double, so the products built on it do not wrap at 32 bits.
  double base(int s) { return rows(s)[0]; }
  // Each level doubles the stake: levels 0, 1, 2 and 3 weigh 1, 2, 4 and 8. Only the weights of
  // the non-dealer seats are used; the dealer's own answer counts through kick.
  double weight(int s) { return std::pow(2.0, c.win.ChallengeLevel[static_cast<std::size_t>(s)]); }
  bool winner(int s) { return rows(s)[17] == 1; }
  void add(int s, const std::string& line) { score.State(s).AddItem(line); }
};

std::string amountText(double v) { return rt::numberText(v) + "金币"; }

// Gives seat 0 when no seat is marked as dealer, so the result can be used as an index without a
// check.
int dealerSeat(const Client& c) {
  int d = 0;
  for (int s = 0; s <= 3; ++s)
    if (IsSet(c.table.Players[static_cast<std::size_t>(s)].IsDealer)) d = s;
  return d;
}

// One item of owner o: its line first, then one line for each payer in seat order. The unit of
// a line is unit(seat whose line it is).
template <class Unit>
void payment(Details& d, int o, const std::string& label, Unit unit) {
  // With a unit of 10, kick 2 and all levels 0, a dealer as owner gets 10 * 2 * 3 = 60, and each
  // of the others pays 20.
  if (o == d.dealer) {
    double weights = 0;
    for (int p = 0; p <= 3; ++p)
      if (p != o) weights += d.weight(p);
    d.add(o, label + amountText(unit(o) * d.kick * weights));
  } else {
    // The + 2 stands for the two other non-dealers, who pay one plain unit each. With a unit of
    // 10, kick 2 and level 0 the owner gets 10 * (2 + 2) = 40: 20 from the dealer and 10 from each
    // of the two.
    d.add(o, label + amountText(unit(o) * (d.weight(o) * d.kick + 2)));
  }
  for (int p = 0; p <= 3; ++p) {
    if (p == o) continue;
    // A challenge level counts only between the dealer and the seat that holds it, so between two
    // non-dealers neither weight nor kick applies.
    double paid = o == d.dealer ? unit(p) * d.weight(p) * d.kick
                  : p == d.dealer ? unit(p) * d.weight(o) * d.kick
                                  : unit(p);
    d.add(p, label + "-" + amountText(paid));
  }
}

void dealerMarks(Details& d) {
  for (int s = 0; s <= 3; ++s)
    if (IsSet(d.c.table.Players[static_cast<std::size_t>(s)].IsDealer)) d.add(s, "         庄家   ");
}

// The dealer already has its mark line, so at level 0 or 3 it gets one line here while the others
// get two at levels 0 to 2. Dropping a blank line would shift that column against its neighbours.
void challengeLines(Details& d) {
  for (int s = 0; s <= 3; ++s) {
    switch (d.c.win.ChallengeLevel[static_cast<std::size_t>(s)]) {
      case 1:
        d.add(s, "拉庄 ");
        d.add(s, " ");
        break;
      case 2:
        d.add(s, "拉庄 ");
        d.add(s, "再拉一下");
        break;
      case 3:
        d.c.table.KickFlag[static_cast<std::size_t>(s)] = 1;
        d.add(s, "庄踹");
        break;
      default:
        d.add(s, " ");
        if (s != d.dealer) d.add(s, " ");
    }
  }
}

// Every non-dealer receives its own weighted base, and the dealer's line is the negative sum,
// known only after the loop. With base 10, kick 2 and weights 1, 2 and 1 the lines read 20, 40 and
// 20, and the dealer's -80.
void chanLines(Details& d) {
  double weights = 0;
  for (int s = 0; s <= 3; ++s) {
    if (s == d.dealer) continue;
    weights += d.weight(s) * d.kick;
    d.add(s, "  铲了：" + amountText(d.weight(s) * d.kick * d.base(s)));
    d.add(s, " ");
  }
  d.add(d.dealer, "  铲了：-" + amountText(weights * d.base(d.dealer)));
  d.add(d.dealer, " ");
}

std::string trimmed(const std::string& s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The winner's hand type from its rows 3 to 6.
std::string handTypeText(const std::array<std::int32_t, 53>& r) {
  // Each of these rows packs two codes, one in each half of a byte: a row 5 of 17 has high 1 and
  // low 1, which gives both 混吊 and 龙.
  auto high = [&](int k) { return r[static_cast<std::size_t>(k)] / 16; };
  auto low = [&](int k) { return r[static_cast<std::size_t>(k)] % 16; };
  // These three types stand alone: one of them returns at once and the remaining rows are not
  // looked at.
  switch (high(3)) {
    case 2: return "天胡";
    case 1: return "地胡";
    case 3: return "抢胡";
    default: break;
  }
  std::string t = low(3) == 3 ? "诈胡: " : low(3) == 2 ? "暗杠杠开" : low(3) == 1 ? "杠开" : "";
  t = trimmed(t);
  if (high(4) == 1) t += "素的";
  t = trimmed(t);
  if (high(5) == 2) t += "双混吊";
  else if (high(5) == 1) t += "混吊";
  t = trimmed(t);
  if (high(6) == 1) t += "捉五";
  t = trimmed(t);
  if (low(5) == 1) {
    if (low(4) == 1) t += "本混";
    t += "龙";
  } else if (low(4) == 1) {
    t += "本";
  }
  t = trimmed(t);
  if (low(6) == 4) t += "七对";
  else if (low(6) == 2) t += "满贯";
  else if (low(6) == 1) t += "提溜";
  return trimmed(t);
}

void winLines(Details& d) {
  for (int w = 0; w <= 3; ++w) {
    if (!d.winner(w)) continue;
    // A win without any of the named hand types has an empty type: its line starts at the colon.
    std::string text = handTypeText(d.rows(w));
    for (int t = 0; t <= 3; ++t) {
      const auto& r = d.rows(t);
      // With several winners a seat gets one line for each of them: the text changes with the
      // winner, the amount is the seat's own.
      if (r[17] != 1 && r[17] != 2) continue;
      // Rows 18 and 19 are the high and low byte of the multiplier: 1 and 44 make 300, so a base
      // of 10 gives 3000. The cast comes first so that the multiplication itself runs in 64 bits.
      std::int64_t amount = static_cast<std::int64_t>(r[0]) * (r[18] * 256 + r[19]);
      if (r[17] == 2) amount = -amount;
      // The product of two 32-bit rows: shown whole, never cut to 32 bits.
      d.add(t, text + "：" + std::to_string(amount) + "金币");
    }
  }
}

using KongRow = std::array<std::int16_t, 27>;

// The added (first row 10) or exposed (first row 1) kongs of every seat.
void plainKongs(Details& d, int firstRow, const std::string& label) {
  for (int o = 0; o <= 3; ++o) {
    const KongRow& k = d.c.table.KongTable[static_cast<std::size_t>(o)];
    // Four kongs as pairs of rank and suit: from row 10 the ranks are in 10, 12, 14 and 16, each
    // followed by its suit. A rank of 0 or less is an empty place.
    for (int r = firstRow; r < firstRow + 8; r += 2) {
      if (k[static_cast<std::size_t>(r)] <= 0) continue;
      std::string name = TileName(k[static_cast<std::size_t>(r)], k[static_cast<std::size_t>(r) + 1]);
      payment(d, o, " " + name + label, [&](int s) { return d.base(s); });
    }
  }
}

void concealedKongs(Details& d) {
  const std::int16_t wild = d.c.table.WildTile;
  for (int o = 0; o <= 3; ++o) {
    const KongRow& k = d.c.table.KongTable[static_cast<std::size_t>(o)];
    // A reference into the score table: clearing it below lets only the first matching kong take
    // the doubled line, and the mark stays cleared after the call.
    std::int32_t& pending = d.rows(o)[51];
    for (std::size_t r = 19; r < 27; r += 2) {
      std::int16_t rank = k[r], suit = k[r + 1];
      if (rank <= 0) continue;
      std::string label;
      double g;
      // The wild tile is stored as suit * 16 + rank, so 37 is rank 5 of suit 2. This test comes
      // first, so a kong of the wild tile takes the factor 8 whatever its suit.
      if (rank == wild % 16 && suit == wild / 16) {
        label = " " + TileName(rank, suit) + "金杠：";
        g = 8;
      } else if (suit == 9) {
        label = pending == 2 ? " 风头杠×2：" : " 风头杠：";
        g = pending == 2 ? 4 : 2;
        if (pending == 2) pending = 0;
      } else if (suit == 10) {
        label = pending == 1 ? " 中发白×2：" : " 中发白：";
        g = pending == 1 ? 2 : 1;
        if (pending == 1) pending = 0;
      } else {
        label = " " + TileName(rank, suit) + "暗杠：";
        g = 2;
      }
      payment(d, o, label, [&](int s) { return g * d.base(s); });
    }
  }
}

// 上台 and 独暴: every line of an item uses its owner's rows, whoever pays.
void discardLines(Details& d) {
  for (int o = 0; o <= 3; ++o) {
    const auto& r = d.rows(o);
    if (r[7] > 0) {
      // For example, 2 in row 7 with a base of 10 makes a unit of 200 for a winner and 100 for any
      // other seat.
      double u = (d.winner(o) ? 10 : 5) * static_cast<double>(r[7]) * d.base(o);
      payment(d, o, "上" + std::to_string(r[7]) + "台：", [&](int) { return u; });
    }
    if (r[8] > 0) {
      double u = (d.winner(o) ? 3 : 1) * d.base(o);
      payment(d, o, "独暴：", [&](int) { return u; });
    }
  }
}

}  // namespace

void ShowScoreDetails(Client& c) {
  Details d{c, c.Score()};
  d.dealer = dealerSeat(c);
  dealerMarks(d);
  challengeLines(d);
  // The dealer's 庄踹, marked just now, counts in every amount.
  d.kick = c.table.KickFlag[static_cast<std::size_t>(d.dealer)] * 2 + 2;
  bool anyWinner = false;
  for (int s = 0; s <= 3; ++s) anyWinner = anyWinner || d.winner(s);
  if (anyWinner) {
    if (IsSet(c.table.ChanThisHand)) chanLines(d);
    winLines(d);
  } else {
    for (int s = 0; s <= 3; ++s) {
      d.add(s, "黄庄");
      d.add(s, " ");
    }
    // Under this rule a drawn hand ends its report here, without kong or discard items.
    if (c.win.DrawnKongRule == 1) return;
  }
  plainKongs(d, 10, "开杠：");
  plainKongs(d, 1, "杠：");
  concealedKongs(d);
  discardLines(d);
}
