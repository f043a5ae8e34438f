#pragma once
// Small GIF pictures made in tests, and a picture store holding them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/PictureStore.h"

namespace qttest {

// Colours as 0xRRGGBB.
struct GifSpec {
  int id = 0;
  std::string name;
  int width = 1, height = 1;
  std::vector<std::uint32_t> palette;            // up to 128 colours
  std::function<int(int x, int y)> pixel;        // palette index of a pixel
  bool small = false;                            // the picture of that id drawn at the small size
};

std::vector<std::uint8_t> encodeGif(const GifSpec& gif);
// A one-colour picture.
GifSpec solid(int id, int w, int h, std::uint32_t rgb);

// A store of the given pictures; the bytes live as long as the store.
class TestPictures {
 public:
  explicit TestPictures(const std::vector<GifSpec>& specs);
  const rt::PictureStore& store() const { return *store_; }

 private:
  std::vector<std::vector<std::uint8_t>> bytes_;
  std::vector<std::string> names_;
  std::vector<rt::EmbeddedPicture> entries_;
  std::unique_ptr<rt::PictureStore> store_;
};

}  // namespace qttest
