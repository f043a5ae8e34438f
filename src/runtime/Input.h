#pragma once
// Mouse and key routing over the control model, shared by both backends: hit testing by
// rectangle, invisible controls skipped, a disabled windowless control passing its events to its
// container, capture from press to release, Click only on a release over the pressed control,
// DblClick in place of the second Click, KeyPreview sending keys to the form first.
#include <cstdint>

#include "runtime/Form.h"
#include "runtime/Loop.h"

namespace rt {

// Windows virtual-key codes the program uses.
namespace vk {
constexpr int Back = 8, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, C = 67;
constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117;
}  // namespace vk

// Where a mouse event goes: a control, or a form's own surface (control == nullptr).
struct MouseTarget {
  Control* control = nullptr;
  Form* form = nullptr;
  bool operator==(const MouseTarget&) const = default;
};

class Input {
 public:
  explicit Input(Loop& loop) : loop_(loop) {}

  // Window events; x and y are pixels of the form's client area.
  void mouseDown(Form& f, double x, double y, int button = 1, int shift = 0);
  void mouseMove(Form& f, double x, double y, int button = 0, int shift = 0);
  void mouseUp(Form& f, double x, double y, int button = 1, int shift = 0);
  void keyDown(Form& f, int keyCode, int shift = 0);
  void keyPress(Form& f, int keyAscii);

  MouseTarget hitTest(Form& f, double x, double y) const;
  // The control's rectangle in pixels of its form's client area.
  static void formRect(const Control& c, double& x, double& y, double& w, double& h);

  // Convenience for tests and scripted input: press and release at the centre of a control
  // (whatever lies on top there gets the events), or move the mouse there.
  void click(Control& c, int button = 1);
  void hover(Control& c);

  // Drops the capture of the pressed control (before a caption drag).
  void releaseCapture() { captured_ = {}; }
  const MouseTarget& captured() const { return captured_; }

  static constexpr std::int64_t kDoubleClickMicros = 500000;

 private:
  void deliver(const MouseTarget& t, const MouseHandler Control::*ev, MouseHandler Container::*formEv,
               double x, double y, int button, int shift);

  Loop& loop_;
  MouseTarget captured_;
  bool suppressClick_ = false;
  MouseTarget lastClick_;
  std::int64_t lastClickAt_ = -kDoubleClickMicros - 1;
};

}  // namespace rt
