#pragma once
// A picture as a value: the bytes of one GIF and its natural size. Controls hold pictures by
// value (copying a picture from one control to another loads nothing); an empty picture is
// "no picture".
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace rt {

struct PictureData {
  int id = 0;               // resource number, 0 for a design picture
  std::string name;         // design picture name, empty for a numbered one
  std::span<const std::uint8_t> bytes;
  int width = 0;            // natural size in pixels
  int height = 0;
  // The same picture drawn at the size the small table stretches it to (text drawn at that size
  // stays sharp), or null.
  std::shared_ptr<const PictureData> small;
};

class Picture {
 public:
  Picture() = default;
  explicit Picture(std::shared_ptr<const PictureData> d) : data_(std::move(d)) {}
  bool empty() const { return !data_; }
  explicit operator bool() const { return !empty(); }
  int id() const { return data_ ? data_->id : 0; }
  const std::string& name() const;
  int width() const { return data_ ? data_->width : 0; }
  int height() const { return data_ ? data_->height : 0; }
  const PictureData* data() const { return data_.get(); }
  bool operator==(const Picture& o) const { return data_ == o.data_; }

 private:
  std::shared_ptr<const PictureData> data_;
};

}  // namespace rt
