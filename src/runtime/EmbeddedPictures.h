#pragma once
// The pictures compiled into the program (generated at build time).
#include <span>

namespace rt {

struct EmbeddedPicture {
  int id;            // NNN of resources/pictures/NNN.gif, 0 for a design picture
  const char* name;  // NAME of resources/design/NAME.gif, "" for a numbered one
  const unsigned char* begin;
  const unsigned char* end;
  bool small = false;  // the picture of that id or name drawn at the size the small table shows it
};

std::span<const EmbeddedPicture> embeddedPictures();

}  // namespace rt
