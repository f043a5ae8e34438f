#pragma once
// A watched table: the client in onlooker mode with the 136 tile images, a small picture set
// whose every id is known, and a hand prepared as the hand start leaves it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/TestClient.h"

namespace sidetest {

// Server seat bits by relative seat when the watched player sits at seat index 0.
constexpr std::array<std::uint8_t, 4> kSeatBits{1, 8, 4, 2};
// The voice folder and each seat's voice parts give voice files "/v/vM" + kind + sex + byte.
std::string voiceOf(int p, const std::string& clip);

struct Watch {
  explicit Watch(float scale = 1.0f);

  TestClient t;
  Client& c;
  MainForm& m;
  double s;

  rt::VirtualLoop& loop() { return t.v.loop; }
  rt::VirtualSound& sound() { return t.v.sound; }
  rt::Image& tile(int i) { return m.MJ_Image(i); }
  // The picture id an image shows (0 for none).
  static int pictureOf(const rt::Image& img) { return img.picture().id(); }
  int stack(const rt::Control& ctl) const { return m.Pic1.stackIndex(&ctl); }

  // A new hand with the wall front at `front` (even) and the dealer at relative seat `dealer`.
  void newHand(int front = 40, int dealer = 0);
  // The deal as the server sends it: three rounds of four tiles to every seat from the
  // watched seat on, then the five single draws (the dealer's fourteenth last). `tiles` holds
  // the watched seat's thirteen or fourteen tiles.
  void deal(const std::vector<std::int16_t>& tiles);
  void draw(int p, std::int16_t tile = 0);
  void discard(int p, std::int16_t tile);
  void claim(std::int16_t kind, int p, std::array<std::int16_t, 3> tiles);
  // Sound events since the last call, as "effect:path", "stop", "volume:value".
  std::vector<std::string> takeSound();

  int sleepsAtStart = 0;

 private:
  std::size_t soundSeen_ = 0;
};

}  // namespace sidetest
