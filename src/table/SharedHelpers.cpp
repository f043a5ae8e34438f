/*
 * Holds helpers that share little but the client state passed in: a rule check on the own hand,
 * two kinds of waiting, text measuring and wrapping, and the two-row ticker. WrapToList counts its
 * columns through IsSingleByte. WaitSeconds pumps events, so handlers may change client state
 * before it returns, which its callers must allow for.
 */
#include "table/SharedHelpers.h"

#include "state/Client.h"
#include "runtime/CodePage.h"
#include "runtime/Vb.h"
#include "table/TileModel.h"

bool MayDiscard(const Client& c, std::int16_t image) {
  const PlayerRecord& own = c.table.Players[0];
  int last = own.HandStart + own.HandCount - 1;
  // A hand that does not lie inside the slots offers nothing to discard.
  if (own.HandStart < 0 || last < own.HandStart || last >= kSlots) return false;
  for (int i = own.HandStart; i <= last; ++i) {
    // Once ShangTaiDone is set, only the image in the last slot passes, and only while
    // MustDiscardCount accepts the hand size. The test does not depend on i, so a refusal comes on
    // the first pass.
    if (IsSet(c.table.ShangTaiDone) && !(MustDiscardCount(own.HandCount) && image == own.Slots[last].Image))
      return false;
    if (own.Slots[i].Image != image) continue;
    if (!IsSet(c.table.DubaoSelect)) return true;
    // Entry 0 holds the count and the tiles follow from entry 1; the size test keeps a larger
    // count inside the array. The first slot showing the image decides, and later ones are not
    // looked at.
    for (int k = 1; k <= c.table.DubaoTiles[0] && k < static_cast<int>(c.table.DubaoTiles.size()); ++k)
      if (own.Slots[i].Tile == c.table.DubaoTiles[k]) return true;
    return false;
  }
  return false;
}

void SleepSeconds(Client& c, float seconds) {
  double ms = rt::roundHalfEven(static_cast<double>(seconds) * 1000.0);
  // A wait that is negative or rounds to 0 ms, such as 0.0004 s, returns at once.
  if (ms > 0) c.rt.loop.sleep(static_cast<std::int64_t>(ms));
}

// Measured on the monotonic clock, so a wait that spans midnight still ends on time.
void WaitSeconds(Client& c, float seconds) {
  std::int64_t start = c.rt.loop.nowMicros();
  auto limit = static_cast<std::int64_t>(static_cast<double>(seconds) * 1e6);
  while (c.rt.loop.nowMicros() - start <= limit) c.rt.loop.pump();
}

void WrapToList(rt::ListBox& list, const std::string& text, std::int16_t width) {
  // Text after a NUL is dropped; without one, find gives npos and substr keeps everything.
  std::string before = text.substr(0, text.find('\0'));
  std::size_t n = rt::utf8Length(before);
  if (n == 0) return;
  int columns = 0;
  std::size_t start = 1;
  for (std::size_t i = 1; i <= n; ++i) {
    columns += IsSingleByte(rt::utf8Sub(before, i - 1, 1)) ? 1 : 2;
    // A line closes once it reaches the width or the text ends, so a double-width character can
    // overrun by one column: three of them at width 5 make one line of 6.
    if (i != n && columns < width) continue;
    if (start >= 1 && start <= n) {
      list.AddItem(" " + rt::utf8Sub(before, start - 1, i - start + 1));
      start = i + 1;
    }
    columns = 0;
  }
}

// A character the code page lacks becomes "?", one byte, as the runtime's conversion does.
bool IsSingleByte(const std::string& text) {
  if (text.empty()) return true;
  return rt::CodePage::toAnsi(rt::utf8Sub(text, 0, 1)).size() <= 1;
}

std::string PadLeft(const std::string& text, std::int16_t width) {
  auto len = static_cast<long>(rt::utf8Length(text));
  return len >= width ? text : std::string(static_cast<std::size_t>(width - len), ' ') + text;
}

std::int32_t MinPositive(const Client& c) {
  const auto& w = c.table.SeatWealth;
  // The first positive figure seeds the result, since 0 has to mean none: for 0, 5, 3, -2 the seed
  // is 5 and the second loop lowers it to 3. Index 0 needs no second look, being the seed whenever
  // it is positive.
  std::int32_t m = 0;
  for (std::int32_t v : w)
    if (v > 0) {
      m = v;
      break;
    }
  for (int j = 1; j <= 3; ++j)
    if (w[j] > 0 && w[j] < m) m = w[j];
  return m;
}

void PutInTicker(Client& c, const std::string& text) {
  MainForm& m = c.main();
  rt::ListBox& older = m.Sysmsg(0);
  rt::ListBox& newer = m.Sysmsg(1);
  // The rows fill from the older one down, and from the third text on the newer row's entry moves
  // up first: after A, B and C, B stands above C.
  if (newer.ListCount() > 0) {
    std::string moved = newer.List(0);
    older.Clear();
    older.AddItem(moved);
    newer.Clear();
    newer.AddItem(text);
  } else if (older.ListCount() > 0) {
    newer.Clear();
    newer.AddItem(text);
  } else {
    older.Clear();
    older.AddItem(text);
  }
}
