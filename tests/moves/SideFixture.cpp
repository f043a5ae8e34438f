#include "SideFixture.h"

#include <algorithm>
#include <cmath>

#include "moves/Side.h"
#include "runtime/PictureStore.h"

namespace sidetest {

namespace {

std::array<unsigned char, 10> gif(int width, int height) {
  return {'G', 'I', 'F', '8', '9', 'a', static_cast<unsigned char>(width & 255), static_cast<unsigned char>(width >> 8),
          static_cast<unsigned char>(height & 255), static_cast<unsigned char>(height >> 8)};
}

// Every resource id 100..700 as a tiny picture, so a test reads the id an image shows.
rt::PictureStore pictureSet() {
  static const std::vector<std::array<unsigned char, 10>> bytes = [] {
    std::vector<std::array<unsigned char, 10>> b;
    for (int id = 100; id <= 700; ++id) b.push_back(gif(10, 10));
    return b;
  }();
  std::vector<rt::EmbeddedPicture> set;
  for (int id = 100; id <= 700; ++id) {
    const auto& b = bytes[static_cast<std::size_t>(id - 100)];
    set.push_back({id, "", b.data(), b.data() + b.size()});
  }
  return rt::PictureStore(set);
}

}  // namespace

std::string voiceOf(int p, const std::string& clip) {
  return "/v/vM" + std::string(1, static_cast<char>('a' + p)) + "1" + std::to_string(10 + p) + clip;
}

Watch::Watch(float scale) : t(scale), c(t.c), m((t.v.pictures = pictureSet(), t.c.main())), s(scale) {
  for (int i = 1; i < 136; ++i) m.MJ_Image.Load(i);
  for (int i = 1; i <= 3; ++i) m.Tou.Load(i);
  m.Tou(2).Move(452 * s, 10 * s, 85 * s, 90 * s);
  c.win.OnlookerMode = -1;
  t.v.sound.open();
  c.win.VoiceFolder = "/v/";
  for (int p = 0; p < 4; ++p) {
    c.table.Players[p].SeatBit = kSeatBits[p];
    PlayerInfoRecord& info = c.link.PlayerInfos[p];
    info.VoiceDialect = "M";
    info.VoiceKind = std::string(1, static_cast<char>('a' + p));
    info.Sex = 1;
    info.VoiceByte = static_cast<std::uint8_t>(10 + p);
  }
}

void Watch::newHand(int front) {
  TableState& tb = c.table;
  auto r16 = [&](double v) { return static_cast<std::int16_t>(std::nearbyint(v * s)); };
  const int hand[4][2] = {{19, 564}, {153, 192}, {842, 122}, {952, 560}};
  const int river[4][2] = {{358, 438}, {287, 238}, {635, 238}, {758, 438}};
  for (int p = 0; p < 4; ++p) {
    PlayerRecord& r = tb.Players[p];
    r.HandX = r16(hand[p][0]);
    r.HandY = r16(hand[p][1]);
    r.RiverX = r.RiverRowX = r16(river[p][0]);
    r.RiverY = r.RiverRowY = r16(river[p][1]);
    for (HandSlot& sl : r.Slots) sl = {};
    r.MeldEnd = p == 0 ? 3 : 4;
    r.HandStart = 4;
    r.HandCount = 0;
    r.RedAsideCount = r.SpecialAsideCount = 0;
  }
  for (int i = 0; i < 136; ++i) tile(i).Visible = false;
  tb.DealState = -1;
  tb.DrawFromFront = -1;
  tb.LastDiscardImage = -1;
  tb.Seat3RiverCount = 0;
  tb.WinnerSeat = -1;
  tb.PutAsideImages = {};
  tb.WallFront = static_cast<std::int16_t>(front);
  tb.WallBack = static_cast<std::int16_t>((front + 134) % 136);
}

void Watch::deal(const std::vector<std::int16_t>& tiles, int dealer) {
  for (int round = 0; round < 3; ++round) {
    std::array<std::int16_t, 4> v{};
    for (int j = 0; j < 4; ++j) v[j] = tiles[static_cast<std::size_t>(4 * round + j)];
    for (int p : {0, 3, 2, 1}) WatchAddTiles(c, kSeatBits[p], 4, v);
  }
  for (int p : {0, 3, 2, 1}) draw(p, p == 0 ? tiles[12] : 0);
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
