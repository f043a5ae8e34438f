#include "SideFixture.h"

#include "MovesFixture.h"
#include "moves/Side.h"
#include "table/HandResets.h"
#include "table/TableClear.h"
#include "table/TableLayout.h"
#include "table/WallBuild.h"

namespace sidetest {

std::string voiceOf(int p, const std::string& clip) {
  return "/v/vM" + std::string(1, static_cast<char>('a' + p)) + "1" + std::to_string(10 + p) + clip;
}

Watch::Watch(float scale) : t(scale), c(t.c), m((t.v.pictures = movestest::pictureSet(), t.c.main())), s(scale) {
  if (scale < 1) {
    // The small screen: the table surface fills the 800 x 600 screen inside the frame.
    m.Pic1.Width = 800 * 15 - 240;
    m.Pic1.Height = 600 * 15 - 420;
  }
  LayoutTable(c);
  LayoutTablePanels(c);
  c.win.OnlookerMode = -1;
  t.v.sound.open();
  c.win.VoiceFolder = "/v/";
  for (int p = 0; p < 4; ++p) {
    c.table.Players[p].SeatBit = kSeatBits[p];
    PlayerInfoRecord& info = c.table.PlayerInfos[p];
    info.VoiceDialect = "M";
    info.VoiceKind = std::string(1, static_cast<char>('a' + p));
    info.Sex = 1;
    info.VoiceByte = static_cast<std::uint8_t>(10 + p);
  }
}

// As the dispatcher starts a hand in onlooker mode: the resets, the table clearing, the wall
// build, then the wall pointers.
void Watch::newHand(int front, int dealer) {
  ResetTableGeometry(c);
  ClearTable(c);
  ResetPlayers(c);
  ClearTable(c);
  BuildWall(c);
  c.table.Players[dealer].IsDealer = -1;
  c.table.WallFront = static_cast<std::int16_t>(front);
  c.table.WallBack = static_cast<std::int16_t>((front + 134) % 136);
  c.table.IndicatorPos = -2;  // no reveal in these hands
  sleepsAtStart = loop().sleeps;
}

void Watch::deal(const std::vector<std::int16_t>& tiles) {
  for (int round = 0; round < 3; ++round) {
    std::array<std::int16_t, 4> v{};
    for (int j = 0; j < 4; ++j) v[j] = tiles[static_cast<std::size_t>(4 * round + j)];
    for (int p : {0, 3, 2, 1}) WatchAddTiles(c, kSeatBits[p], 4, v);
  }
  int dealer = 0;
  for (int p = 0; p < 4; ++p)
    if (c.table.Players[p].IsDealer != 0) dealer = p;
  // The single draws from the dealer on in turn order, then the dealer's fourteenth.
  for (int n = 0; n < 4; ++n) {
    int p = (dealer - n + 4) % 4;
    draw(p, p == 0 ? tiles[12] : 0);
  }
  draw(dealer, dealer == 0 ? tiles[13] : 0);
}

void Watch::draw(int p, std::int16_t tile) {
  std::array<std::int16_t, 4> v{0, 0, 0, tile};
  WatchAddTiles(c, kSeatBits[p], 1, v);
}

void Watch::discard(int p, std::int16_t tile) { WatchShowDiscard(c, kSeatBits[p], tile); }

void Watch::claim(std::int16_t kind, int p, std::array<std::int16_t, 3> tiles) {
  WatchShowClaim(c, kind, kSeatBits[p], tiles);
}

std::vector<std::string> Watch::takeSound() {
  std::vector<std::string> out;
  const auto& ev = t.v.sound.events;
  for (; soundSeen_ < ev.size(); ++soundSeen_) {
    const rt::VirtualSound::Event& e = ev[soundSeen_];
    if (e.what == "effect") out.push_back("effect:" + e.path);
    if (e.what == "stop") out.push_back("stop");
    if (e.what == "volume") out.push_back("volume:" + std::to_string(e.value));
  }
  return out;
}

}  // namespace sidetest
