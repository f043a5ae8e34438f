#pragma once
// A form's whole drawn state as text: every control of the form and of its picture boxes, back
// to front, with the properties that show. Written from a live form, read back into a plain
// form of generic controls, so a drawing test keeps a fixed scene whatever the program later
// puts on its own forms.
//
// One line per item, fields separated by blanks, texts hex-encoded UTF-8 ("-" when empty),
// pictures as "id:N", "name:X" or "-":
//   form  scale width height backcolor picture
//   piece picture left top width height srcleft srctop srcwidth srcheight
//   <kind> parent visible enabled left top width height <kind fields>
// parent is -1 for the form or the line number (from 0, among control lines) of a picture box.
#include <memory>
#include <string>
#include <vector>

#include "runtime/Form.h"
#include "runtime/PictureStore.h"

namespace qttest {

std::string writeScene(const rt::Form& f);

// A plain form holding the scene's controls.
class SceneForm : public rt::Form {
 public:
  SceneForm(rt::Forms& forms, const rt::PictureStore& pictures, const std::string& scene);
  ~SceneForm() override;
  std::vector<rt::Control*> controls() const;

 private:
  std::vector<std::unique_ptr<rt::Control>> owned_;
};

}  // namespace qttest
