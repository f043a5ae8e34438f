#pragma once
// The picture resources by number and the design pictures by name. Read once from the
// program's embedded set; a lookup of an id that names no resource gives an empty picture. A
// picture of the set drawn at the small table's size goes with the picture of its id or name.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/EmbeddedPictures.h"
#include "runtime/Picture.h"

namespace rt {

class PictureStore {
 public:
  PictureStore();  // the embedded set
  explicit PictureStore(std::span<const EmbeddedPicture> set);

  Picture byId(int id) const;
  Picture byName(const std::string& name) const;
  std::size_t size() const { return byId_.size(); }
  // Every numbered id, ascending.
  std::vector<int> ids() const;

  // Natural size from a GIF's logical screen descriptor; false when the bytes are no GIF.
  static bool gifSize(std::span<const std::uint8_t> bytes, int& width, int& height);

 private:
  void add(const EmbeddedPicture& e, std::shared_ptr<const PictureData> small);
  std::map<int, Picture> byId_;
  std::map<std::string, Picture> byName_;
};

}  // namespace rt
