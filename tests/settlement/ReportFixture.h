#pragma once
// A laid-out table at the end of a hand: score tables, dealer and kongs set by the test, the
// scoreboard's lists read back whole. The records file goes to a fresh folder per test.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TestClient.h"
#include "table/TableLayout.h"

namespace reporttest {

using Lines = std::vector<std::string>;

struct Report {
  Report() {
    LayoutTable(c);
    LayoutTablePanels(c);
    m.setWindowState(0);
    folder = std::filesystem::temp_directory_path() /
             ("dwrx-settle-" + std::to_string(::getpid()) + "-" +
              std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    t.v.services.folder = folder.string();
    for (int s = 0; s <= 3; ++s) {
      rows(s)[0] = 1;
      rows(s)[1] = 1;
    }
    dealer(0);
  }
  ~Report() { std::filesystem::remove_all(folder); }

  std::array<std::int32_t, 53>& rows(int s) { return c.settle.ScoreTable[static_cast<std::size_t>(s)]; }
  std::array<std::int16_t, 27>& kongs(int s) { return c.table.KongTable[static_cast<std::size_t>(s)]; }
  void dealer(int d) {
    for (int s = 0; s <= 3; ++s) c.table.Players[static_cast<std::size_t>(s)].IsDealer = s == d ? -1 : 0;
  }
  // Seat w wins with the multiplier m; the others pay.
  void winner(int w, int m) {
    for (int s = 0; s <= 3; ++s) {
      rows(s)[17] = s == w ? 1 : 2;
      rows(s)[18] = m / 256;
      rows(s)[19] = m % 256;
    }
  }
  const Lines& lines(int s) { return c.Score().State(s).items(); }
  // The lines of list s from line `from` on.
  Lines from(int s, std::size_t first) {
    const Lines& l = lines(s);
    return first >= l.size() ? Lines{} : Lines(l.begin() + static_cast<long>(first), l.end());
  }
  const std::string& last(int s) { return lines(s).back(); }

  TestClient t;
  Client& c = t.c;
  MainForm& m = c.main();
  std::filesystem::path folder;
};

}  // namespace reporttest
