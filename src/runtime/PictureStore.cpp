#include "runtime/PictureStore.h"

#include <cstring>
#include <vector>

namespace rt {

namespace {
const std::string kEmpty;
}

const std::string& Picture::name() const { return data_ ? data_->name : kEmpty; }

PictureStore::PictureStore() : PictureStore(embeddedPictures()) {}

PictureStore::PictureStore(std::span<const EmbeddedPicture> set) {
  for (const EmbeddedPicture& e : set) add(e);
}

void PictureStore::add(const EmbeddedPicture& e) {
  auto d = std::make_shared<PictureData>();
  d->id = e.id;
  d->name = e.name ? e.name : "";
  d->bytes = {reinterpret_cast<const std::uint8_t*>(e.begin), static_cast<std::size_t>(e.end - e.begin)};
  if (!gifSize(d->bytes, d->width, d->height)) return;
  Picture p(std::move(d));
  if (e.id != 0) byId_[e.id] = p;
  else byName_[p.name()] = p;
}

bool PictureStore::gifSize(std::span<const std::uint8_t> b, int& width, int& height) {
  if (b.size() < 10 || std::memcmp(b.data(), "GIF8", 4) != 0) return false;
  width = b[6] | (b[7] << 8);
  height = b[8] | (b[9] << 8);
  return true;
}

Picture PictureStore::byId(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? Picture() : it->second;
}

Picture PictureStore::byName(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? Picture() : it->second;
}

std::vector<int> PictureStore::ids() const {
  std::vector<int> out;
  for (const auto& [id, p] : byId_) out.push_back(id);
  return out;
}

}  // namespace rt
