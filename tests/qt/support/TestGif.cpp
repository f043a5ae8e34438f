/*
 * Writes GIF files byte by byte from a size, a palette and a pixel function, and offers them
 * through a picture store. encodeGif lays down the header, the colour table, one image covering
 * the whole area and its code stream; TestPictures encodes each spec first and then builds entries
 * that point into its own bytes and names.
 */
#include "support/TestGif.h"

namespace qttest {

// With a minimum code size of 7 every LZW code is 8 bits wide as long as the table is cleared
// before it grows: each pixel is one literal code, one byte.
std::vector<std::uint8_t> encodeGif(const GifSpec& s) {
  std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  // GIF numbers have the low byte first: 300 goes out as 44, 1.
  auto word = [&](int v) {
    out.push_back(static_cast<std::uint8_t>(v & 255));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 255));
  };
  word(s.width);
  word(s.height);
  out.push_back(0xF6);  // global colour table of 128 entries
  out.push_back(0);
  out.push_back(0);
  for (int i = 0; i < 128; ++i) {
    // The table always has its full 128 entries, as the header announces; those beyond the palette
    // are black.
    std::uint32_t c = i < static_cast<int>(s.palette.size()) ? s.palette[i] : 0;
    out.push_back(static_cast<std::uint8_t>(c >> 16));
    out.push_back(static_cast<std::uint8_t>(c >> 8));
    out.push_back(static_cast<std::uint8_t>(c));
  }
  out.push_back(0x2C);
  word(0);
  word(0);
  word(s.width);
  word(s.height);
  out.push_back(0);
  out.push_back(7);
  std::vector<std::uint8_t> codes;
  constexpr std::uint8_t kClear = 128, kEnd = 129;
  int run = 0;
  codes.push_back(kClear);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      // Codes 0 to 129 are taken, and 100 pixels after a clear add at most 99 entries, 130 to 228.
      // That stays below 256, where codes would become 9 bits wide.
      if (run == 100) {
        codes.push_back(kClear);
        run = 0;
      }
      // The mask keeps a pixel from turning into a control code: 128 would be a clear, but becomes
      // 0.
      codes.push_back(static_cast<std::uint8_t>(s.pixel(x, y) & 127));
      ++run;
    }
  codes.push_back(kEnd);
  // Image data goes in blocks led by a length byte, so 255 codes is the limit: 300 codes give
  // blocks of 255 and 45. The zero length after the loop ends the data.
  for (std::size_t i = 0; i < codes.size(); i += 255) {
    std::size_t n = std::min<std::size_t>(255, codes.size() - i);
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), codes.begin() + static_cast<long>(i), codes.begin() + static_cast<long>(i + n));
  }
  out.push_back(0);
  out.push_back(0x3B);
  return out;
}

GifSpec solid(int id, int w, int h, std::uint32_t rgb) {
  return GifSpec{id, "", w, h, {rgb}, [](int, int) { return 0; }};
}

TestPictures::TestPictures(const std::vector<GifSpec>& specs) {
  bytes_.reserve(specs.size());
  names_.reserve(specs.size());
  for (const GifSpec& s : specs) {
    bytes_.push_back(encodeGif(s));
    names_.push_back(s.name);
  }
  // Pointers are taken only once both vectors are filled, because growing names_ could move short
  // strings and leave c_str() dangling.
  for (std::size_t i = 0; i < specs.size(); ++i)
    entries_.push_back({specs[i].id, names_[i].c_str(), bytes_[i].data(), bytes_[i].data() + bytes_[i].size(),
                        specs[i].small});
  store_ = std::make_unique<rt::PictureStore>(entries_);
}

}  // namespace qttest
