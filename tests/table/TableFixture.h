#pragma once
// A client at either scale with a small picture set of its own (every id a tiny GIF of a known
// size) and both layout passes run, as the start leaves the table.
#include <initializer_list>
#include <string>
#include <vector>

#include "support/TestClient.h"

namespace tabletest {

// Pictures for ids 100..700: the natural sizes of the dice as drawn (50 x 56 faces), 10 x 10
// for the rest. Ids in `without` are left out.
rt::PictureStore pictureSet(std::initializer_list<int> without = {});

struct Table {
  explicit Table(float scale = 1.0f, std::initializer_list<int> withoutPictures = {});

  TestClient t;
  Client& c;
  MainForm& m;
  double s;

  rt::VirtualLoop& loop() { return t.v.loop; }
  rt::VirtualSound& sound() { return t.v.sound; }
  rt::VirtualHall& hall() { return t.v.hall; }
  // Opens the sound device and gives the six common sounds their paths.
  void soundOn();
  // The picture id an image shows (0 for none).
  int pictureOf(const rt::Image& img) const { return img.picture().id(); }
  // Position of a control in the table surface's stacking order (0 = back).
  int stack(const rt::Control& ctl) const { return m.Pic1.stackIndex(&ctl); }
  // The tile images from the back of the stacking order to the front.
  std::vector<int> tileOrder() const;
};

// The six common sound paths as the start gives them.
std::string soundPath(int entry);

}  // namespace tabletest
