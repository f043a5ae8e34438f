/*
 * Builds the client that the table tests share. The constructor puts a synthetic picture set in
 * place, adjusts the surface for the small screen if asked, and then runs both layout passes, in
 * that order, because the layout reads pictures and positions set before it.
 */
#include "TableFixture.h"

#include <algorithm>
#include <array>
#include <memory>

#include "table/TableLayout.h"

namespace tabletest {

namespace {

std::array<unsigned char, 10> gif(int width, int height) {
  // Ten bytes are a GIF signature followed by width and height, low byte first: a width of 50
  // becomes 50, 0. There is no image data, only enough to tell the natural size.
  return {'G', 'I', 'F', '8', '9', 'a', static_cast<unsigned char>(width & 255), static_cast<unsigned char>(width >> 8),
          static_cast<unsigned char>(height & 255), static_cast<unsigned char>(height >> 8)};
}

}  // namespace

rt::PictureStore pictureSet(std::initializer_list<int> without) {
  // The store is given pointers into these arrays, so they are static and are not changed once
  // built. Entry 0 is id 100. Each tumbling frame has its own size, from 45 x 44 at id 167 to 54 x
  // 53 at id 176.
  static std::vector<std::array<unsigned char, 10>> bytes = [] {
    std::vector<std::array<unsigned char, 10>> b;
    for (int id = 100; id <= 700; ++id) {
      bool face = id >= 161 && id <= 166, frame = id >= 167 && id <= 176;
      b.push_back(face ? gif(50, 56) : frame ? gif(45 + (id - 167), 44 + (id - 167)) : gif(10, 10));
    }
    return b;
  }();
  std::vector<rt::EmbeddedPicture> set;
  for (int id = 100; id <= 700; ++id) {
    if (std::find(without.begin(), without.end(), id) != without.end()) continue;
    const auto& b = bytes[static_cast<std::size_t>(id - 100)];
    set.push_back({id, "", b.data(), b.data() + b.size()});
  }
  return rt::PictureStore(set);
}

std::string soundPath(int entry) {
  // Entry 0 is a placeholder that keeps the numbering from 1; the entry must lie between 0 and 6.
  static const char* const names[] = {"", "majiang.wav", "dapai.wav", "qupai.wav", "xipai.wav", "zhise.wav", "tishi.wav"};
  return std::string("/opt/dwrx/bin/../common/music/") + names[entry];
}

Table::Table(float scale, std::initializer_list<int> withoutPictures)
    : t(scale), c(t.c), m((t.v.pictures = pictureSet(withoutPictures), t.c.main())), s(scale) {
  if (scale < 1) {
    // The small screen: the table surface fills the 800 x 600 screen, and the dealer marker
    // stands at its small-screen place before any layout.
    m.Pic1.Width = 800 * 15;
    m.Pic1.Height = 600 * 15;
    m.Host.Move(6, 192);
  }
  LayoutTable(c);
  LayoutTablePanels(c);
}

void Table::soundOn() {
  t.v.sound.open();
  // Entry 0 of the client's paths is left untouched.
  for (int i = 1; i <= 6; ++i) c.win.SoundPaths[i] = soundPath(i);
}

std::vector<int> Table::tileOrder() const {
  std::vector<int> out;
  for (const rt::Control* ctl : m.Pic1.children())
    if (ctl->Name == "MJ_Image") out.push_back(ctl->Index);
  return out;
}

}  // namespace tabletest
