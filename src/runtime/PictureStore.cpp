/*
 * Builds two lookup tables from the embedded set, one by number and one by name, each picture
 * carrying its small version if the set has one. Entries that are not GIFs are left out, and a
 * repeated key keeps its last entry.
 */
#include "runtime/PictureStore.h"

#include <cstring>
#include <vector>

namespace rt {

namespace {
// name() returns a reference, so the empty case needs a string that outlives the call.
const std::string kEmpty;
}

const std::string& Picture::name() const { return data_ ? data_->name : kEmpty; }

PictureStore::PictureStore() : PictureStore(embeddedPictures()) {}

namespace {
std::shared_ptr<PictureData> dataOf(const EmbeddedPicture& e) {
  auto d = std::make_shared<PictureData>();
  d->id = e.id;
  d->name = e.name ? e.name : "";
  // The span points into the embedded bytes without copying, so these must outlive the pictures.
  d->bytes = {reinterpret_cast<const std::uint8_t*>(e.begin), static_cast<std::size_t>(e.end - e.begin)};
  if (!PictureStore::gifSize(d->bytes, d->width, d->height)) return nullptr;
  return d;
}
}  // namespace

PictureStore::PictureStore(std::span<const EmbeddedPicture> set) {
  std::map<std::pair<int, std::string>, std::shared_ptr<const PictureData>> small;
  // Small versions are gathered first, so the set may list them before or after their full-size
  // entries.
  for (const EmbeddedPicture& e : set)
    if (e.small)
      if (auto d = dataOf(e)) small[{d->id, d->name}] = std::move(d);
  for (const EmbeddedPicture& e : set) {
    if (e.small) continue;
    auto it = small.find({e.id, e.name ? e.name : ""});
    add(e, it == small.end() ? nullptr : it->second);
  }
}

void PictureStore::add(const EmbeddedPicture& e, std::shared_ptr<const PictureData> small) {
  auto d = dataOf(e);
  if (!d) return;
  d->small = std::move(small);
  Picture p(std::move(d));
  if (e.id != 0) byId_[e.id] = p;
  else byName_[p.name()] = p;
}

bool PictureStore::gifSize(std::span<const std::uint8_t> b, int& width, int& height) {
  if (b.size() < 10 || std::memcmp(b.data(), "GIF8", 4) != 0) return false;
  // Low byte first: bytes 0x2C 0x01 give 0x012C, or 300 pixels.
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
