/*
 * Keeps each message box in order, then hands the stored entry to whileBoxShown.
 */
#include "runtime/Services.h"

namespace rt {

void VirtualServices::MsgBox(const std::string& text, const std::string& title) {
  boxes.push_back({text, title});
  if (whileBoxShown) whileBoxShown(boxes.back());
}

}  // namespace rt
